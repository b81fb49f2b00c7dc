/*
 * Checks two decisions with tables of cases: whether a renderer's name belongs to a rasterizer on
 * the processor, and which Renderer follows from the user's choice and the probed name. The probe
 * is passed in as a callable, so the second test can also see whether it was called.
 */
#include "app/renderer_choice.h"

#include <gtest/gtest.h>

namespace rummy {
namespace {

TEST(RendererChoiceTest, TellsRasterizersOnTheProcessorFromGraphicsCards) {
  const struct {
    const char* renderer;
    bool software;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa DRI Intel(R) HD Graphics 620 (KBL GT2)", false},
      {"Software Rasterizer", true},
      {"Mesa X11 swrast", true},
      {"GDI Generic", true},
      {"Apple Software Renderer", true},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
      {"NVIDIA GeForce GTX 1650/PCIe/SSE2", false},
      {"", false},
  };
  for (const auto& [renderer, software] : cases) {
    EXPECT_EQ(IsSoftwareRasterizer(renderer), software) << renderer;
  }
}

TEST(RendererChoiceTest, DrawsInSoftwareOnlyWhereOpenGlWouldRunOnTheProcessor) {
  const struct {
    const char* named;
    // Empty stands for a probe that found no renderer name; that row expects software drawing.
    std::optional<QString> gl_renderer;
    Renderer chosen;
    bool probed;
  } cases[] = {
      {"", QString("llvmpipe (LLVM 15.0.6, 256 bits)"), Renderer::Software, true},
      {"", QString("NVIDIA GeForce GTX 1650/PCIe/SSE2"), Renderer::Default, true},
      {"", std::nullopt, Renderer::Software, true},
      // What the user named stands, and the machine is not even probed.
      {"rhi", QString("llvmpipe (LLVM 15.0.6, 256 bits)"), Renderer::Default, false},
      {"software", QString("NVIDIA GeForce GTX 1650/PCIe/SSE2"), Renderer::Default, false},
  };
  for (const auto& [named, gl_renderer, chosen, probed] : cases) {
    // Reset for each row, so a call made for an earlier row cannot count for this one.
    bool asked = false;
    const auto probe = [&] {
      asked = true;
      return gl_renderer;
    };
    EXPECT_EQ(ChooseRenderer(named, probe), chosen)
        << named << gl_renderer.value_or("none").toStdString();
    EXPECT_EQ(asked, probed) << named;
  }
}

}  // namespace
}  // namespace rummy
