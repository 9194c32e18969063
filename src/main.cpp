// Emberwall: the game's entry point.
#include <cstdio>

int main(int argc, char** argv) {
  std::puts("Emberwall");
  return 0;
}
