#pragma once
// A system data object of its own in a fresh folder, as g_pSystem.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "System.h"
#include "TestSupport.h"

class SystemFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_old = std::filesystem::current_path();
        std::filesystem::current_path(m_dir.Path());
        m_system = std::make_unique<CSystem>();
        g_pSystem = m_system.get();
    }
    void TearDown() override
    {
        g_pSystem = nullptr;
        m_system.reset();
        std::filesystem::current_path(m_old);
    }
    TempDir m_dir;
    std::filesystem::path m_old;
    std::unique_ptr<CSystem> m_system;
};
