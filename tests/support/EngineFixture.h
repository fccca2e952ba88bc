#pragma once

#include "engine/Engine.h"
#include "support/FakeDesktop.h"
#include "support/LogCapture.h"
#include "support/PrintEngine.h"
#include "support/ScopedLanguage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace kestrun {

/// The real engine on a fake desktop, with default settings, an empty data folder and English texts. The rule
/// engine is not started.
///
///     struct Palette : EngineFixture { PaletteModel model{arranger, settings}; };
///     TEST_F(Palette, PlacesTheFrontWindow) { auto& window = desktop.addWindow("Editor"); ... }
struct EngineFixture : testing::Test {
    LogCapture log;
    TempDir dataFolder;
    FakeDesktop desktop;
    Platform platform = desktop.platform();
    Engine engine{platform, dataFolder.path()};
    ScopedLanguage language{AppLanguage::english};

    Settings& settings = engine.settings;
    Arranger& arranger = engine.arranger;
};

} // namespace kestrun
