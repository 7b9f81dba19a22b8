<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>DisplayCheck</name>
    <message>
        <source>%1: cannot open a window: neither DISPLAY nor WAYLAND_DISPLAY names a display. What works without one: %2.</source>
        <translation>%1: kann kein Fenster öffnen: weder DISPLAY noch WAYLAND_DISPLAY nennt eine Anzeige. Ohne eine geht nur: %2.</translation>
    </message>
</context>
<context>
    <name>ProgramArguments</name>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Zeigt die Version.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>%1 takes no argument &quot;%2&quot;</source>
        <translation>%1 nimmt kein Argument &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--%1 takes one %2</source>
        <translation>--%1 nimmt eine %2</translation>
    </message>
    <message>
        <source>Could not write to standard output: %1</source>
        <translation>Konnte nicht auf die Standardausgabe schreiben: %1</translation>
    </message>
</context>
<context>
    <name>lcdpreview::DisplayPreview</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Display Preview</source>
        <translation>Displayvorschau</translation>
    </message>
    <message>
        <source>\0 to \7: the custom characters; \xNN: any code in hexadecimal; \n: the next line; \\: a backslash</source>
        <translation>\0 bis \7: die eigenen Zeichen; \xNN: ein beliebiger Code hexadezimal; \n: die nächste Zeile; \\: ein Backslash</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>ROM A00 (Japanese)</source>
        <translation>ROM A00 (japanisch)</translation>
    </message>
    <message>
        <source>ROM A02 (European)</source>
        <translation>ROM A02 (europäisch)</translation>
    </message>
    <message>
        <source>Yellow-green</source>
        <translation>Gelbgrün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>ROM %1 has no %2; the display leaves their cells blank.</source>
        <translation>ROM %1 hat kein %2; das Display lässt diese Stellen leer.</translation>
    </message>
    <message>
        <source>Line %1 is longer than the display&apos;s %2 characters.</source>
        <translation>Zeile %1 ist länger als die %2 Zeichen des Displays.</translation>
    </message>
    <message>
        <source>The display has %1 lines; the lines after them are not shown.</source>
        <translation>Das Display hat %1 Zeilen; die Zeilen danach werden nicht gezeigt.</translation>
    </message>
</context>
<context>
    <name>patterneditor::Main</name>
    <message>
        <source>Dotwren</source>
        <translation>Dotwren</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>(Cursor Line)</source>
        <translation>(Cursorzeile)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Dotwren
by the Dotwren developers

Dotwren designs custom characters for HD44780 and compatible LCDs.</source>
        <translation>Dotwren
von den Dotwren-Entwicklern

Dotwren entwirft eigene Zeichen für HD44780 und kompatible LCDs.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Copy as C</source>
        <translation>Als C kopieren</translation>
    </message>
    <message>
        <source>Copy as Arduino</source>
        <translation>Als Arduino kopieren</translation>
    </message>
    <message>
        <source>Copy as MicroPython</source>
        <translation>Als MicroPython kopieren</translation>
    </message>
    <message>
        <source>Set Boxes from Clipboard</source>
        <translation>Kästchen aus der Zwischenablage setzen</translation>
    </message>
    <message>
        <source>Designs one 5 x 8 custom character for HD44780 and compatible character LCDs and shows its code line, the character&apos;s name, &quot;data&quot; and its eight row bytes, for you to copy.</source>
        <translation>Entwirft ein eigenes Zeichen aus 5 x 8 Punkten für HD44780- und kompatible Zeichen-LCDs und zeigt seine Codezeile, den Namen des Zeichens, &quot;data&quot; und seine acht Zeilenbytes, zum Kopieren.</translation>
    </message>
</context>
<context>
    <name>platform::GridButton</name>
    <message>
        <source>%1, set</source>
        <translation>%1, gesetzt</translation>
    </message>
    <message>
        <source>%1, clear</source>
        <translation>%1, nicht gesetzt</translation>
    </message>
</context>
</TS>
