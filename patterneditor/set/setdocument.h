#pragma once

#include "patterneditor/code/customset.h"

#include <QObject>
#include <QString>

#include <vector>

namespace patterneditor {

// The eight characters dotwren designs together, the slot the window shows,
// and the history of every change, for Undo and Redo. The window's boxes
// and name box show the current slot; each tick or keystroke there is a
// change of that slot.
class SetDocument : public QObject
{
    Q_OBJECT

public:
    explicit SetDocument(QObject *parent = nullptr);

    const CustomSet &set() const { return m_set; }
    const CustomCharacter &character(int slot) const { return m_set[std::size_t(slot)]; }
    int current() const { return m_current; }

    // Shows another slot; no change of the set, so not in the history.
    void pick(int slot);

    // The current slot's dots or name as the window's boxes now have them.
    // Typing in the name box is one step of the history while it goes on.
    void setGrid(const CellGrid &grid);
    void setName(const std::string &name);

    // What the set window does to a slot. newCharacter: blank, named CharN;
    // duplicate: a copy into the next slot whose dots are all unlit (false
    // where there is none); clear: every dot unlit, the name kept; move: the
    // slot and its neighbour change places, so its code changes, and the
    // current slot goes with it (false at either end).
    void newCharacter(int slot);
    bool duplicate(int slot);
    void clear(int slot);
    bool move(int slot, int by);
    void invert(int slot);
    void mirror(int slot);
    // A whole set, from a file or the clipboard: one step.
    void replace(const CustomSet &set);

    bool canUndo() const { return m_at > 0; }
    bool canRedo() const { return m_at + 1 < m_history.size(); }
    void undo();
    void redo();

signals:
    // Any slot may differ from what was shown: the window reads them again.
    void changed();

private:
    struct State
    {
        CustomSet set;
        int current = 0;
        bool typing = false; // a name edit that the next keystroke continues
    };

    void change(const CustomSet &set, int current, bool typing = false);
    void restore();

    CustomSet m_set;
    int m_current = 0;
    std::vector<State> m_history;
    std::size_t m_at = 0;
};

} // namespace patterneditor
