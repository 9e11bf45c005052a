// A linked GLSL ES program built from vertex and fragment source; throws qorkit::Error with the
// driver's log when compiling or linking fails.
#pragma once

#include "nme/gl/GL.h"

#include <string>

namespace nme::gl {

class ShaderProgram {
public:
    ShaderProgram(const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    GLuint id() const { return _id; }
    GLint attribute(const char* name) const;
    GLint uniform(const char* name) const;

private:
    GLuint _id = 0;
};

}  // namespace nme::gl
