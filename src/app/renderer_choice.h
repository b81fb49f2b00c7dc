// Chooses how the windows draw. Where the only OpenGL is a rasterizer that runs on the processor
// (a machine or a virtual desktop without a graphics card), OpenGL costs whole cores a frame, while
// Qt Quick's software renderer redraws only what changed. A renderer the user named is kept.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace rummy {

enum class Renderer { Default, Software };

// Whether an OpenGL renderer string names a rasterizer that runs on the processor.
bool IsSoftwareRasterizer(const QString& gl_renderer);

// `named`: the renderer the user named in the environment, empty when none. `probe` gives the
// OpenGL renderer string, or nothing when no OpenGL context can be made; it runs only when needed.
Renderer ChooseRenderer(const QString& named, const std::function<std::optional<QString>()>& probe);

// Probes this machine with a small offscreen context and applies the choice. Called once the
// application object exists and before the first window opens.
void ChooseRendererForThisMachine();

}  // namespace rummy
