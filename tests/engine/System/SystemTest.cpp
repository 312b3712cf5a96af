/*
 * Checks that Application opens web and mail addresses but refuses other text, and that the
 * device's identifier survives a restart.
 */
#include "engine/System/Application.h"
#include "engine/System/Device.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {
namespace {

using SystemTest = EngineTest;

TEST_F(SystemTest, OpensOnlyWebAndMailAddresses) {
    for (const char* url : {"file:///etc/passwd", "javascript:1", "--help", "https://a.example/\nb", ""}) {
        EXPECT_FALSE(Application::OpenUrl(url)) << url;
    }
    EXPECT_TRUE(Application::OpenUrl("mailto:help@a.example?subject=a b"));
    // The space is escaped as %20, and the single entry shows that the refused addresses were not
    // recorded.
    EXPECT_EQ(Application::OpenedUrls(), std::vector<std::string>{"mailto:help@a.example?subject=a%20b"});
}

TEST_F(SystemTest, TheDeviceKeepsItsId) {
    const std::string id = Device::UniqueIdentifier();
    Restart();
    EXPECT_EQ(Device::UniqueIdentifier(), id);
    EXPECT_EQ(id.size(), 32U);
}

} // namespace
} // namespace Vektal
