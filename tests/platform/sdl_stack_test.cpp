// The libraries every program links, as this build's target has them: a
// window with a renderer, the mixer and a UDP socket, under the dummy video
// and audio drivers. In the 32-bit build this shows that the i386 copies of
// SDL2, SDL2_mixer and SDL2_net are the ones found and that they work.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_net.h>

namespace {

TEST(PlatformLibraries, BuiltForThisTargetsPointerWidth)
{
  EXPECT_EQ(sizeof(void *), (size_t)VORN_POINTER_BYTES);
  EXPECT_EQ(sizeof(long), sizeof(void *));   // both ILP32 and LP64 keep this
}

TEST(PlatformLibraries, WindowRendererMixerAndSocketOpen)
{
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO), 0) << SDL_GetError();
  SDL_Window *window = SDL_CreateWindow("stack", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                        320, 200, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_Renderer *renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  SDL_Texture *texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STREAMING, 320, 200);
  ASSERT_NE(texture, nullptr) << SDL_GetError();
  EXPECT_EQ(SDL_RenderClear(renderer), 0);
  EXPECT_EQ(SDL_RenderCopy(renderer, texture, nullptr, nullptr), 0);
  SDL_RenderPresent(renderer);

  ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
  EXPECT_EQ(Mix_AllocateChannels(32), 32);

  // One datagram to our own port over the loopback address comes back whole.
  ASSERT_EQ(SDLNet_Init(), 0) << SDLNet_GetError();
  UDPsocket sock = SDLNet_UDP_Open(0);
  ASSERT_NE(sock, nullptr) << SDLNet_GetError();
  IPaddress *self = SDLNet_UDP_GetPeerAddress(sock, -1);
  ASSERT_NE(self, nullptr);
  IPaddress to;
  ASSERT_EQ(SDLNet_ResolveHost(&to, "127.0.0.1", SDLNet_Read16(&self->port)), 0);
  UDPpacket *out = SDLNet_AllocPacket(64), *in = SDLNet_AllocPacket(64);
  ASSERT_TRUE(out && in);
  memcpy(out->data, "vorn", 4);
  out->len = 4;
  out->address = to;
  ASSERT_EQ(SDLNet_UDP_Send(sock, -1, out), 1) << SDLNet_GetError();
  int got = 0;
  for (int tries = 0; tries < 100 && got == 0; tries++) {
    got = SDLNet_UDP_Recv(sock, in);
    if (!got)
      SDL_Delay(10);
  }
  ASSERT_EQ(got, 1);
  EXPECT_EQ(in->len, 4);
  EXPECT_EQ(memcmp(in->data, "vorn", 4), 0);

  SDLNet_FreePacket(out);
  SDLNet_FreePacket(in);
  SDLNet_UDP_Close(sock);
  SDLNet_Quit();
  Mix_CloseAudio();
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
}

}  // namespace
