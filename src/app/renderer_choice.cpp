/*
 * Decides between Qt Quick's default renderer and its software one, from the environment first and
 * a probe of OpenGL second. The decision itself is kept apart from the machine: ChooseRenderer
 * takes the named renderer and the probe as arguments, and ChooseRendererForThisMachine supplies
 * the real ones.
 */
#include "app/renderer_choice.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QTextStream>
#include <array>

namespace rummy {
namespace {

// Mesa's llvmpipe, softpipe and the older swrast, and the desktops' own fallbacks.
constexpr std::array kSoftwareRasterizers = {"llvmpipe", "softpipe",    "software rasterizer",
                                             "swrast",   "gdi generic", "software renderer"};

std::optional<QString> OpenGlRenderer() {
  QOpenGLContext context;
  if (!context.create()) return std::nullopt;
  QOffscreenSurface surface;
  // The surface takes the format the context really got, since the two must match to be made
  // current.
  surface.setFormat(context.format());
  surface.create();
  if (!surface.isValid() || !context.makeCurrent(&surface)) return std::nullopt;
  const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
  // Copied while the context is current, because the driver owns the text. A null name becomes an
  // empty string, which counts as hardware, unlike nullopt.
  QString renderer = name ? QString::fromLatin1(name) : QString();
  context.doneCurrent();
  return renderer;
}

QString NamedRenderer() {
  // The first variable that is not empty wins.
  for (const char* variable : {"QT_QUICK_BACKEND", "QSG_RHI_BACKEND"}) {
    if (!qEnvironmentVariableIsEmpty(variable)) return qEnvironmentVariable(variable);
  }
  return {};
}

}  // namespace

bool IsSoftwareRasterizer(const QString& gl_renderer) {
  // A part of the name is enough: "llvmpipe (LLVM 15, 256 bits)" matches "llvmpipe".
  return std::ranges::any_of(kSoftwareRasterizers, [&](const char* name) {
    return gl_renderer.contains(QLatin1String(name), Qt::CaseInsensitive);
  });
}

Renderer ChooseRenderer(const QString& named,
                        const std::function<std::optional<QString>()>& probe) {
  if (!named.isEmpty()) return Renderer::Default;
  const std::optional<QString> gl_renderer = probe();
  // Without any OpenGL, Qt Quick's default renderer could not open a window at all.
  return !gl_renderer || IsSoftwareRasterizer(*gl_renderer) ? Renderer::Software
                                                            : Renderer::Default;
}

void ChooseRendererForThisMachine() {
  std::optional<QString> seen;
  // Keeps the probed name for the message below.
  const auto probe = [&seen] { return seen = OpenGlRenderer(); };
  if (ChooseRenderer(NamedRenderer(), probe) == Renderer::Default) return;
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  QTextStream(stderr) << "rummy: drawing with the software renderer, since OpenGL here is "
                      << (seen ? *seen : QStringLiteral("missing")) << '\n';
}

}  // namespace rummy
