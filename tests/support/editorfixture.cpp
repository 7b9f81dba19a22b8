/*
 * Builds the services over the user's settings, then opens main windows over them, one at a time.
 */
#include "tests/support/editorfixture.h"

#include <QTest>

EditorFixture::EditorFixture(std::optional<lcdlink::DeviceResolver> ports)
    : m_services(settings::SettingsFile::forUser(),
                 ports ? std::move(*ports)
                       : lcdlink::systemResolver(settings::SettingsFile::forUser()))
{ }

EditorFixture::~EditorFixture() = default;

bool EditorFixture::openMain(Shown shown, SafetyNet net)
{
    // The old window goes before the new one is built; assignment alone would have both alive over
    // the same document for a while.
    m_main.reset();
    m_main = std::make_unique<editor::Main>(m_dialogs, m_services.document, m_services.operations,
                                            m_services.settings,
                                            net == SafetyNet::On ? &m_services.recovery : nullptr);
    m_main->show();
    if (shown == Shown::Exposed)
        return QTest::qWaitForWindowExposed(m_main.get());
    m_main->activateWindow();
    return QTest::qWaitForWindowActive(m_main.get());
}
