// The one place that includes the OpenGL ES headers. The renderer speaks GL ES 2 (shaders and
// draw calls); only multisampled offscreen drawing uses GL ES 3 calls, when the context has them.
#pragma once

#include <GLES3/gl3.h>
#include <GLES2/gl2ext.h>
