// OpenGL 3.3 core through SDL's headers; the system's libGL exports every
// function we use, so no loader is needed.
#pragma once

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <SDL_opengl.h>
