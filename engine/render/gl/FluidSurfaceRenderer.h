// Liquids as one smooth surface, for a main camera that has a FluidRenderer:
// every particle of every FluidParticleRenderer is splatted as a soft blob
// into a frame of its own (colour and weight added up), then that frame is
// laid over the scene where the weight passes the renderer's threshold, its
// colour averaged over the blobs and mixed towards the cloudiness colour.
// Without a FluidRenderer on the camera it draws nothing (the sprites draw
// the particles as dots).
#pragma once

#include <vector>

#include "engine/render/RenderView.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/StreamBuffer.h"

namespace Velmora::Engine {
class World;
}

namespace Velmora::Engine::Gl {

class Framebuffer;

class FluidSurfaceRenderer {
 public:
  FluidSurfaceRenderer();
  ~FluidSurfaceRenderer();
  FluidSurfaceRenderer(const FluidSurfaceRenderer&) = delete;
  FluidSurfaceRenderer& operator=(const FluidSurfaceRenderer&) = delete;

  bool Valid() const { return m_splats.Valid() && m_surface.Valid(); }
  // Draws the liquids over `frame` (bound again afterwards); the draw calls made.
  int Draw(World& world, const RenderView& view, const Framebuffer& frame);

 private:
  struct Vertex {
    float x, y, z, u, v;
    float r, g, b, a;
  };
  bool ResizeTarget(int width, int height);

  Program m_splats;
  Program m_surface;
  StreamBuffer m_buffer;
  StreamBuffer m_screen;
  std::vector<Vertex> m_vertices;
  GLuint m_fbo = 0;
  GLuint m_texture = 0;
  int m_width = 0;
  int m_height = 0;
};

}  // namespace Velmora::Engine::Gl
