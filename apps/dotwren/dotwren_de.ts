<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Commands</name>
    <message>
        <source>could not read %1: %2</source>
        <translation>konnte %1 nicht lesen: %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>die Standardeingabe</translation>
    </message>
    <message>
        <source>%1 is no character set: %2</source>
        <translation>%1 ist kein Satz eigener Zeichen: %2</translation>
    </message>
    <message>
        <source>Usage:
</source>
        <translation>Aufruf:
</translation>
    </message>
    <message>
        <source>--form is line, c, arduino, micropython or rplcd, not &quot;%1&quot;</source>
        <translation>--form ist line, c, arduino, micropython oder rplcd, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>render needs -o OUT.png</source>
        <translation>render braucht -o AUS.png</translation>
    </message>
    <message>
        <source>--size is one of %1, not &quot;%2&quot;</source>
        <translation>--size ist eine von %1, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--rom is a00 or a02, not &quot;%1&quot;</source>
        <translation>--rom ist a00 oder a02, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--panel is green or blue, not &quot;%1&quot;</source>
        <translation>--panel ist green oder blue, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--scale is a whole number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--scale ist eine ganze Zahl von 1 bis %1, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>ROM %1 has no %2; nothing was written</source>
        <translation>ROM %1 hat kein %2; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>the text has %1 lines, more than the %2 of a %3x%2 display; nothing was written</source>
        <translation>der Text hat %1 Zeilen, mehr als die %2 eines %3x%2-Displays; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>line %1 of the text has %2 characters, more than the %3 of a %3x%4 display; nothing was written</source>
        <translation>Zeile %1 des Textes hat %2 Zeichen, mehr als die %3 eines %3x%4-Displays; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>konnte %1 nicht schreiben: %2</translation>
    </message>
    <message>
        <source>  dotwren code SET [--form line|c|arduino|micropython|rplcd]
  dotwren render SET -o OUT.png [--text TEXT] [--size 16x2] [--rom a00|a02]
                 [--panel green|blue] [--scale N]
</source>
        <translation>  dotwren code SET [--form line|c|arduino|micropython|rplcd]
  dotwren render SET -o OUT.png [--text TEXT] [--size 16x2] [--rom a00|a02]
                 [--panel green|blue] [--scale N]
</translation>
    </message>
    <message>
        <source>%1 needs the set&apos;s file (- for standard input)</source>
        <translation>%1 braucht die Datei des Satzes (- für die Standardeingabe)</translation>
    </message>
    <message>
        <source>%1 takes one set, not also &quot;%2&quot;</source>
        <translation>%1 nimmt einen Satz, nicht auch &quot;%2&quot;</translation>
    </message>
</context>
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
    <name>RecoveryStore</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>es ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>it is no regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, not a folder of the safety net&apos;s own</source>
        <translation>%1 ist ein symbolischer Link, kein eigener Ordner des Sicherheitsnetzes</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the safety net is turned off</source>
        <translation>das Sicherheitsnetz ist abgeschaltet</translation>
    </message>
    <message>
        <source>it is %1 bytes, more than the %2 that the safety net keeps</source>
        <translation>er hat %1 Bytes, mehr als die %2, die das Sicherheitsnetz aufbewahrt</translation>
    </message>
    <message>
        <source>it holds %1 bytes where its note says %2</source>
        <translation>er enthält %1 Bytes, wo seine Notiz %2 sagt</translation>
    </message>
    <message>
        <source>the font of the last run</source>
        <translation>die Schrift des letzten Laufs</translation>
    </message>
    <message>
        <source>the font of an earlier run</source>
        <translation>die Schrift eines früheren Laufs</translation>
    </message>
    <message>
        <source>the font before %1</source>
        <translation>die Schrift vor %1</translation>
    </message>
    <message>
        <source>the font of the editor started at %1, running</source>
        <translation>die Schrift des um %1 gestarteten Editors, läuft</translation>
    </message>
    <message>
        <source>the font of the editor started at %1, ended</source>
        <translation>die Schrift des um %1 gestarteten Editors, beendet</translation>
    </message>
    <message>
        <source>the font of the editor started at %1, did not end</source>
        <translation>die Schrift des um %1 gestarteten Editors, nicht ordentlich beendet</translation>
    </message>
    <message>
        <source>dotwren&apos;s eight characters when it ended</source>
        <translation>die acht Zeichen von dotwren bei seinem Ende</translation>
    </message>
</context>
<context>
    <name>SetFileMessages</name>
    <message>
        <source>line %1 is no code line (a name, &quot; data &quot; and eight rows such as $0,$A,$1F,$1F,$E,$4,$0,$0)</source>
        <translation>Zeile %1 ist keine Codezeile (ein Name, &quot; data &quot; und acht Zeilen wie $0,$A,$1F,$1F,$E,$4,$0,$0)</translation>
    </message>
    <message>
        <source>line %1 has a row past $1F, which five dots cannot show</source>
        <translation>Zeile %1 hat einen Wert über $1F, den fünf Punkte nicht zeigen können</translation>
    </message>
    <message>
        <source>it has %1 lines; a set has 8, one a character</source>
        <translation>sie hat %1 Zeilen; ein Satz hat 8, eine je Zeichen</translation>
    </message>
    <message>
        <source>it has more than 8 lines; a set has 8, one a character</source>
        <translation>sie hat mehr als 8 Zeilen; ein Satz hat 8, eine je Zeichen</translation>
    </message>
    <message>
        <source>line %1 is no UTF-8 text</source>
        <translation>Zeile %1 ist kein UTF-8-Text</translation>
    </message>
</context>
<context>
    <name>files::FileWrite</name>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation>nur %1 von %2 Bytes konnten geschrieben werden</translation>
    </message>
    <message>
        <source>the picture could not be encoded as PNG</source>
        <translation>das Bild ließ sich nicht als PNG kodieren</translation>
    </message>
    <message>
        <source>the picture could not be encoded as %1</source>
        <translation>das Bild ließ sich nicht als %1 kodieren</translation>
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
    <message>
        <source>\0 to \7: the custom characters; \xNN: any code in hexadecimal; \n: the next line; \\: a backslash; \b: big digits up to the line&apos;s end</source>
        <translation>\0 bis \7: die eigenen Zeichen; \xNN: ein beliebiger Code hexadezimal; \n: die nächste Zeile; \\: ein Backslash; \b: große Ziffern bis zum Zeilenende</translation>
    </message>
    <message>
        <source>The big digits (%1) have no %2; their cells stay blank.</source>
        <translation>Die großen Ziffern (%1) haben kein %2; ihre Zellen bleiben leer.</translation>
    </message>
</context>
<context>
    <name>patterneditor::BigDigitsWindow</name>
    <message>
        <source>Big Digits</source>
        <translation>Große Ziffern</translation>
    </message>
    <message>
        <source>&amp;Use Design</source>
        <translation>Entwurf &amp;verwenden</translation>
    </message>
    <message>
        <source>&amp;Copy as Arduino</source>
        <translation>Als Arduino &amp;kopieren</translation>
    </message>
    <message>
        <source>Design:</source>
        <translation>Entwurf:</translation>
    </message>
    <message>
        <source>In the Display Preview (Ctrl+P), \b begins big digits and \n or the end of the text ends them.</source>
        <translation>In der Displayvorschau (Strg+P) beginnt \b große Ziffern, \n oder das Ende des Textes beendet sie.</translation>
    </message>
</context>
<context>
    <name>patterneditor::CharactersWindow</name>
    <message>
        <source>Character sets (*.txt)</source>
        <translation>Sätze eigener Zeichen (*.txt)</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <source>No slot after this one is blank, so there is no room for a copy.</source>
        <translation>Kein Platz nach diesem ist leer, daher ist kein Raum für eine Kopie.</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Invert</source>
        <translation>&amp;Invertieren</translation>
    </message>
    <message>
        <source>&amp;Mirror</source>
        <translation>&amp;Spiegeln</translation>
    </message>
    <message>
        <source>&amp;Save Set…</source>
        <translation>Satz &amp;speichern…</translation>
    </message>
    <message>
        <source>&amp;Open Set…</source>
        <translation>Satz ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>%1   %2</source>
        <translation>%1   %2</translation>
    </message>
    <message>
        <source>The boxes show slot %1, %2.</source>
        <translation>Die Kästchen zeigen Platz %1, %2.</translation>
    </message>
    <message>
        <source>Copy Set as C</source>
        <translation>Satz als C kopieren</translation>
    </message>
    <message>
        <source>Copy Set as Arduino</source>
        <translation>Satz als Arduino kopieren</translation>
    </message>
    <message>
        <source>Copy Set as MicroPython</source>
        <translation>Satz als MicroPython kopieren</translation>
    </message>
    <message>
        <source>Copy Set as RPLCD</source>
        <translation>Satz als RPLCD kopieren</translation>
    </message>
    <message>
        <source>Set from Clipboard</source>
        <translation>Satz aus der Zwischenablage</translation>
    </message>
    <message>
        <source>The clipboard holds no character: no line of it has eight row numbers.</source>
        <translation>Die Zwischenablage enthält kein Zeichen: keine ihrer Zeilen hat acht Zeilenwerte.</translation>
    </message>
    <message>
        <source>Save Set</source>
        <translation>Satz speichern</translation>
    </message>
    <message>
        <source>Could not keep a copy of %1: %2</source>
        <translation>Konnte keine Kopie von %1 aufbewahren: %2</translation>
    </message>
    <message>
        <source>Could not save %1: %2. The file was not changed.</source>
        <translation>Konnte %1 nicht speichern: %2. Die Datei blieb unverändert.</translation>
    </message>
    <message>
        <source>Open Set</source>
        <translation>Satz öffnen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Could not open %1: %2. The set was not changed.</source>
        <translation>Konnte %1 nicht öffnen: %2. Der Satz blieb unverändert.</translation>
    </message>
    <message>
        <source>%1 is no character set: %2. The set was not changed.</source>
        <translation>%1 ist kein Satz eigener Zeichen: %2. Der Satz blieb unverändert.</translation>
    </message>
    <message>
        <source>Big Digits…</source>
        <translation>Große Ziffern…</translation>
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
        <source>Designs the eight 5 x 8 custom characters of HD44780 and compatible character LCDs and shows the code line of each, the character&apos;s name, &quot;data&quot; and its eight row bytes, for you to copy.</source>
        <translation>Entwirft die acht eigenen 5 x 8-Zeichen von HD44780 und kompatiblen Zeichen-LCDs und zeigt die Codezeile jedes Zeichens, seinen Namen, &quot;data&quot; und seine acht Zeilenbytes, zum Kopieren.</translation>
    </message>
    <message>
        <source>A set of eight characters to open: a text file of their eight code lines, as Save Set writes it.</source>
        <translation>Ein Satz von acht Zeichen zum Öffnen: eine Textdatei ihrer acht Codezeilen, wie Satz speichern sie schreibt.</translation>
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
