/*
 * Holds the set of custom characters being edited, the picked slot and the undo history. Each edit
 * builds an altered copy of the set and passes it to change, which records it as a step, makes it
 * current and signals. History entries are whole sets with the slot they concern, so undo and redo
 * only move m_at and copy an entry back. Picking a slot is not a step.
 */
#include "patterneditor/set/setdocument.h"

#include <algorithm>

namespace patterneditor {

namespace {

bool isSlot(int slot)
{
    return slot >= 0 && slot < SlotCount;
}

bool blank(const CellGrid &grid)
{
    for (int cell = 0; cell < CellCount; ++cell) {
        if (grid.state(cell) == CellState::Checked)
            return false;
    }
    return true;
}

bool sameSet(const CustomSet &a, const CustomSet &b)
{
    return std::ranges::equal(a, b, [](const CustomCharacter &x, const CustomCharacter &y) {
        return x.name == y.name && x.grid == y.grid;
    });
}

} // namespace

SetDocument::SetDocument(QObject *parent) : QObject(parent), m_set(emptySet())
{
    // The starting state is an entry too, so that undoing the first edit has something to return
    // to.
    m_history.push_back({m_set, m_current, false});
}

void SetDocument::pick(int slot)
{
    if (!isSlot(slot) || slot == m_current)
        return;
    m_current = slot;
    // A name typed in the next slot is a step of its own.
    m_history[m_at].typing = false;
    emit changed();
}

void SetDocument::setGrid(const CellGrid &grid)
{
    CustomSet set = m_set;
    set[std::size_t(m_current)].grid = grid;
    change(set, m_current);
}

void SetDocument::setName(const std::string &name)
{
    CustomSet set = m_set;
    set[std::size_t(m_current)].name = name;
    change(set, m_current, true);
}

void SetDocument::newCharacter(int slot)
{
    if (!isSlot(slot))
        return;
    CustomSet set = m_set;
    set[std::size_t(slot)] = emptySet()[std::size_t(slot)];
    change(set, slot);
}

bool SetDocument::duplicate(int slot)
{
    if (!isSlot(slot))
        return false;
    // Takes the first slot after this one without checked cells; a name alone does not protect a
    // slot. With slot 2 drawn and slot 3 blank, slot 1 is copied to 3.
    for (int other = slot + 1; other < SlotCount; ++other) {
        if (!blank(m_set[std::size_t(other)].grid))
            continue;
        CustomSet set = m_set;
        set[std::size_t(other)] = m_set[std::size_t(slot)];
        change(set, other);
        return true;
    }
    return false;
}

void SetDocument::clear(int slot)
{
    if (!isSlot(slot))
        return;
    CustomSet set = m_set;
    // The name stays, whereas newCharacter resets it along with the grid.
    set[std::size_t(slot)].grid = CellGrid();
    change(set, slot);
}

bool SetDocument::move(int slot, int by)
{
    const int to = slot + by;
    if (!isSlot(slot) || !isSlot(to))
        return false;
    CustomSet set = m_set;
    std::swap(set[std::size_t(slot)], set[std::size_t(to)]);
    // The picked slot follows the moved character.
    change(set, to);
    return true;
}

void SetDocument::invert(int slot)
{
    if (!isSlot(slot))
        return;
    CustomSet set = m_set;
    set[std::size_t(slot)].grid = inverted(set[std::size_t(slot)].grid);
    change(set, slot);
}

void SetDocument::mirror(int slot)
{
    if (!isSlot(slot))
        return;
    CustomSet set = m_set;
    set[std::size_t(slot)].grid = mirrored(set[std::size_t(slot)].grid);
    change(set, slot);
}

void SetDocument::replace(const CustomSet &set)
{
    change(set, 0);
}

void SetDocument::change(const CustomSet &set, int current, bool typing)
{
    if (sameSet(set, m_set) && current == m_current)
        return;
    // A new edit after an undo drops the steps that could have been redone.
    m_history.resize(m_at + 1);
    // Keystrokes in one name make one step, as typing a word does.
    if (typing && m_history[m_at].typing && m_at > 0) {
        // Typing "A", "Ar", "Arr" adds one entry and overwrites it twice, so one undo takes back
        // the whole name.
        m_history[m_at] = {set, current, true};
    } else {
        m_history.push_back({set, current, typing});
        ++m_at;
    }
    m_set = set;
    m_current = current;
    emit changed();
}

void SetDocument::undo()
{
    if (!canUndo())
        return;
    // The slot shown is the one the undone step changed.
    const int changedSlot = m_history[m_at].current;
    --m_at;
    // Typing after an undo must add a step; otherwise it would overwrite the state just restored.
    m_history[m_at].typing = false;
    restore();
    // This must follow restore, which sets the slot of the earlier entry: undoing an edit in slot
    // 3 made after one in slot 0 shows slot 3.
    m_current = changedSlot;
    emit changed();
}

void SetDocument::redo()
{
    if (!canRedo())
        return;
    ++m_at;
    m_history[m_at].typing = false;
    // Here the entry's own slot is right, being the one the redone step changed.
    restore();
    emit changed();
}

void SetDocument::restore()
{
    m_set = m_history[m_at].set;
    m_current = m_history[m_at].current;
}

} // namespace patterneditor
