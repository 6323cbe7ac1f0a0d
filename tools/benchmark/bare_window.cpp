// velthorn-bare-window: the least that a game of ours can be, an SDL window with an OpenGL ES 3 context that is cleared
// and shown on each event. ./check bench holds the game's start, memory and processor time against it. With --verbose
// it says on standard error when its first picture is shown, as the game does.
#include <SDL.h>
#include <SDL_opengles2.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  const bool verbose = argc > 1 && std::strcmp(argv[1], "--verbose") == 0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "error: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window =
      SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280, SDL_WINDOW_OPENGL);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "error: %s\n", SDL_GetError());
    return 1;
  }
  bool first = true;
  for (SDL_Event event{}; event.type != SDL_QUIT; SDL_WaitEvent(&event)) {
    glClearColor(0.1f, 0.1f, 0.2f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    if (first && verbose) std::fprintf(stderr, "info: First picture shown\n");
    first = false;
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
