<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>LcdOperations</name>
    <message>
        <source>Could not open %1: %2</source>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Could not write to %1: %2</source>
        <translation>Schreiben auf %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>The device belongs to the group &quot;%1&quot;. Add your user to it (sudo usermod -a -G %1 $USER), then log out and in again.</source>
        <translation>Das Gerät gehört zur Gruppe „%1“. Den eigenen Benutzer in diese Gruppe aufnehmen (sudo usermod -a -G %1 $USER), dann ab- und wieder anmelden.</translation>
    </message>
    <message>
        <source>Please select a COM Port!</source>
        <translation>Bitte einen COM-Port wählen!</translation>
    </message>
    <message>
        <source>Press OK.</source>
        <translation>OK drücken.</translation>
    </message>
    <message>
        <source>There is no glyph page %1; the pages are 1 and 2.</source>
        <translation>Es gibt keine Zeichenseite %1; die Seiten sind 1 und 2.</translation>
    </message>
    <message>
        <source>unknown line settings &quot;%1&quot;</source>
        <translation>unbekannte Schnittstellenparameter „%1“</translation>
    </message>
    <message>
        <source>Please select destination pages!</source>
        <translation>Bitte Zielseiten wählen!</translation>
    </message>
    <message>
        <source>The device belongs to %1:%2 with mode %3; an administrator must give you access to it.</source>
        <translation>Das Gerät gehört %1:%2 mit den Rechten %3; den Zugriff darauf muss ein Administrator freigeben.</translation>
    </message>
</context>
<context>
    <name>editor::FontDocument</name>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Invalid File Format!</source>
        <translation>Ungültiges Dateiformat!</translation>
    </message>
    <message>
        <source>Could not load %1: %2; the font was not changed.</source>
        <translation>%1 konnte nicht geladen werden: %2; die Schriftart bleibt unverändert.</translation>
    </message>
    <message>
        <source>%1 holds %2 of the %3 glyph lines; the font was not changed.</source>
        <translation>%1 enthält nur %2 der %3 Zeichenzeilen; die Schriftart bleibt unverändert.</translation>
    </message>
    <message>
        <source>Could not load %1; the font was not changed.</source>
        <translation>%1 konnte nicht geladen werden; die Schriftart bleibt unverändert.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a loop of symbolic links</source>
        <translation>eine Schleife symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>a symbolic link to nothing</source>
        <translation>eine symbolische Verknüpfung ins Leere</translation>
    </message>
    <message>
        <source>no file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>Could not save %1: it is not a regular file (it is %2); nothing was replaced.</source>
        <translation>%1 konnte nicht gespeichert werden: Es ist keine reguläre Datei, sondern %2; nichts wurde ersetzt.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is %2); the font was not changed.</source>
        <translation>%1 ist keine reguläre Datei, sondern %2; die Schriftart bleibt unverändert.</translation>
    </message>
    <message>
        <source>no array of column bytes</source>
        <translation>kein Feld von Spaltenbytes</translation>
    </message>
    <message>
        <source>the array holds %1 values, but a font array holds 6 or 5 column bytes for each of 95, 96, 128, 160 or 256 glyphs</source>
        <translation>das Feld enthält %1 Werte, ein Schriftfeld aber 6 oder 5 Spaltenbytes für jedes von 95, 96, 128, 160 oder 256 Zeichen</translation>
    </message>
    <message>
        <source>%1 is more than a column byte holds (0 to 255)</source>
        <translation>%1 ist mehr, als ein Spaltenbyte fasst (0 bis 255)</translation>
    </message>
    <message>
        <source>%1 is negative, but a column byte is 0 to 255</source>
        <translation>%1 ist negativ, ein Spaltenbyte aber 0 bis 255</translation>
    </message>
    <message>
        <source>a bitmap row is not hexadecimal, or too short for the glyph&apos;s width</source>
        <translation>eine Bitmap-Zeile ist nicht hexadezimal oder zu kurz für die Breite des Zeichens</translation>
    </message>
    <message>
        <source>the bitmap has %1 rows where its BBX says %2</source>
        <translation>die Bitmap hat %1 Zeilen, ihre BBX nennt %2</translation>
    </message>
    <message>
        <source>a glyph ends without ENDCHAR</source>
        <translation>ein Zeichen endet ohne ENDCHAR</translation>
    </message>
    <message>
        <source>the file ends without ENDFONT</source>
        <translation>die Datei endet ohne ENDFONT</translation>
    </message>
    <message>
        <source>%1 is more than a font can hold here (at most %2)</source>
        <translation>%1 ist mehr, als eine Schrift hier fassen kann (höchstens %2)</translation>
    </message>
    <message>
        <source>the file cannot be read as a font</source>
        <translation>die Datei lässt sich nicht als Schrift lesen</translation>
    </message>
    <message>
        <source>1 glyph of %1 had dots outside the 6 x 8 cell, which were left out: code %2.</source>
        <translation>1 Zeichen aus %1 hatte Punkte außerhalb der 6 × 8-Zelle, die weggelassen wurden: Code %2.</translation>
    </message>
    <message>
        <source>%1 glyphs of %2 had dots outside the 6 x 8 cell, which were left out: codes %3.</source>
        <translation>%1 Zeichen aus %2 hatten Punkte außerhalb der 6 × 8-Zelle, die weggelassen wurden: Codes %3.</translation>
    </message>
    <message>
        <source>%1, line %2: %3; the font was not changed.</source>
        <translation>%1, Zeile %2: %3; die Schriftart bleibt unverändert.</translation>
    </message>
    <message>
        <source>%1: %2; the font was not changed.</source>
        <translation>%1: %2; die Schriftart bleibt unverändert.</translation>
    </message>
    <message>
        <source>the font has no glyph with a code from 32 to 191</source>
        <translation>die Schrift hat kein Zeichen mit einem Code von 32 bis 191</translation>
    </message>
    <message>
        <source>a %1 line is missing, out of place or incomplete</source>
        <translation>eine %1-Zeile fehlt, steht an falscher Stelle oder ist unvollständig</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Strich</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Clear Font</source>
        <translation>Schriftart löschen</translation>
    </message>
    <message>
        <source>Load Font</source>
        <translation>Schriftart laden</translation>
    </message>
    <message>
        <source>Shift Left</source>
        <translation>Nach links schieben</translation>
    </message>
    <message>
        <source>Shift Right</source>
        <translation>Nach rechts schieben</translation>
    </message>
    <message>
        <source>Shift Up</source>
        <translation>Nach oben schieben</translation>
    </message>
    <message>
        <source>Shift Down</source>
        <translation>Nach unten schieben</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertieren</translation>
    </message>
    <message>
        <source>Mirror Left-Right</source>
        <translation>Links-rechts spiegeln</translation>
    </message>
    <message>
        <source>Mirror Top-Bottom</source>
        <translation>Oben-unten spiegeln</translation>
    </message>
    <message>
        <source>Clear Glyph</source>
        <translation>Zeichen löschen</translation>
    </message>
</context>
<context>
    <name>editor::FontFileAccess</name>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation>nur %1 von %2 Bytes konnten geschrieben werden</translation>
    </message>
</context>
<context>
    <name>editor::FontFileDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>editor::LoadFrm</name>
    <message>
        <source>Load Font File</source>
        <translation>Schriftdatei laden</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
</context>
<context>
    <name>editor::Main</name>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Hide Extra</source>
        <translation>Extra ausblenden</translation>
    </message>
    <message>
        <source>View Font</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Pixelkiln, by the
Pixelkiln developers</source>
        <translation>Pixelkiln, von den
Pixelkiln-Entwicklern</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Pixelkiln</source>
        <translation>Pixelkiln</translation>
    </message>
    <message>
        <source>Show Extra</source>
        <translation>Extra einblenden</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the symbols?</source>
        <translation>Sollen wirklich alle Zeichen gelöscht werden?</translation>
    </message>
    <message>
        <source>Font Cleared!</source>
        <translation>Schriftart gelöscht!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Previous Code</source>
        <translation>Vorheriger Code</translation>
    </message>
    <message>
        <source>Next Code</source>
        <translation>Nächster Code</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>editor::Save</name>
    <message>
        <source>Save Font</source>
        <translation>Schriftart speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>editor::ViewFont</name>
    <message>
        <source>View Font</source>
        <translation>Schriftart-Übersicht</translation>
    </message>
</context>
<context>
    <name>lcdlink::DL</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Download Font to LCD</source>
        <translation>Schriftart übertragen</translation>
    </message>
    <message>
        <source>COM Port:</source>
        <translation>COM-Port:</translation>
    </message>
    <message>
        <source>To pages</source>
        <translation>Zielseiten</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Backlight On</source>
        <translation>Licht ein</translation>
    </message>
    <message>
        <source>Backlight Off</source>
        <translation>Licht aus</translation>
    </message>
    <message>
        <source>Download to LCD</source>
        <translation>Zum LCD übertragen</translation>
    </message>
    <message>
        <source>Preview Page 1</source>
        <translation>Vorschau
Seite 1</translation>
    </message>
    <message>
        <source>Preview Page 2</source>
        <translation>Vorschau
Seite 2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>lcdlink::Port</name>
    <message>
        <source>The port is not open</source>
        <translation>Der Port ist nicht geöffnet</translation>
    </message>
    <message>
        <source>The device takes no more data</source>
        <translation>Das Gerät nimmt keine Daten mehr an</translation>
    </message>
    <message>
        <source>The port did not send its last bytes</source>
        <translation>Der Port hat seine letzten Bytes nicht gesendet</translation>
    </message>
    <message>
        <source>the port is in use by another program (process %1)</source>
        <translation>der Port wird von einem anderen Programm benutzt (Prozess %1)</translation>
    </message>
    <message>
        <source>the port is in use by another program (%1, process %2)</source>
        <translation>der Port wird von einem anderen Programm benutzt (%1, Prozess %2)</translation>
    </message>
    <message>
        <source>the port is in use by this program (process %1)</source>
        <translation>der Port wird von diesem Programm benutzt (Prozess %1)</translation>
    </message>
</context>
<context>
    <name>lcdlink::PortNames</name>
    <message>
        <source>(not listed by the system)</source>
        <translation>(vom System nicht aufgeführt)</translation>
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
