#pragma once

#include <QObject>
#include <QString>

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
