// A program that starts Qt Core and ends: what loading Qt and starting an
// application costs before a command does anything, for bench_fonts.

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    return 0;
}
