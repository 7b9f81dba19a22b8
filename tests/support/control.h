#pragma once

#include <QObject>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>

// The control of a window by its objectName; a test without it cannot go on.
template<class T> T *control(const QObject *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("no control %s in %s", qPrintable(name), qPrintable(window->objectName()));
    return found;
}

template<class T> T *control(const QObject *window, const char *name)
{
    return control<T>(window, QString::fromLatin1(name));
}

// Clicks the button of a window and returns the window it shows.
inline QWidget *openWindow(const QWidget *from, const char *button, const char *window)
{
    QTest::mouseClick(control<QPushButton>(from, button), Qt::LeftButton);
    auto *shown = from->findChild<QWidget *>(QLatin1String(window));
    if (!shown || !shown->isVisible())
        qFatal("%s did not open", window);
    return shown;
}
