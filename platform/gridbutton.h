#pragma once

#include <QAbstractButton>

namespace platform {

// A button drawn as a square of one face colour, white or black. Its
// accessible name is the cell it stands for and its state, so a screen reader
// says "row 2, column 3, set".
class GridButton : public QAbstractButton
{
    Q_OBJECT

public:
    enum class Face { White, Black };

    GridButton(const QString &cellName, QWidget *parent);

    void setFace(Face face);
    Face face() const { return m_face; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateAccessibleName();

    QString m_cellName;
    Face m_face = Face::White;
};

} // namespace platform
