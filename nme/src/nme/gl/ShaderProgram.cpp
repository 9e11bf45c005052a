// Compiling and linking GLSL ES with the driver log in the error.
#include "nme/gl/ShaderProgram.h"

#include "qorkit/runtime/Error.h"

#include <vector>

namespace nme::gl {

namespace {

// Builds a linked GL program from two GLSL sources: this helper compiles each stage, and the
// constructor links them and owns the resulting id until the destructor. Any failure deletes the
// GL objects made so far and throws with the driver's log, so a constructed object always holds a
// linked program.
GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zero character, so data() is a valid string even when the driver gives no
        // log.
        std::vector<char> log(length > 0 ? length : 1, '\0');
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        glDeleteShader(shader);
        throw qorkit::Error(std::string("shader compile failed: ") + log.data());
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(const char* vertexSource, const char* fragmentSource) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = 0;
    try {
        fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // Nothing else holds the vertex shader yet, so it would leak.
        glDeleteShader(vs);
        throw;
    }
    _id = glCreateProgram();
    glAttachShader(_id, vs);
    glAttachShader(_id, fs);
    glLinkProgram(_id);
    // Attached shaders are only marked for deletion and go with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(_id, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(length > 0 ? length : 1, '\0');
        glGetProgramInfoLog(_id, static_cast<GLsizei>(log.size()), nullptr, log.data());
        // The destructor does not run when a constructor throws.
        glDeleteProgram(_id);
        throw qorkit::Error(std::string("shader link failed: ") + log.data());
    }
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(_id); }

GLint ShaderProgram::attribute(const char* name) const { return glGetAttribLocation(_id, name); }

GLint ShaderProgram::uniform(const char* name) const { return glGetUniformLocation(_id, name); }

}  // namespace nme::gl
