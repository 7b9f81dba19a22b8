<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QSerialPort</name>
    <message>
        <source>Device is not open</source>
        <translation>Gerät nicht geöffnet</translation>
    </message>
</context>
</TS>
