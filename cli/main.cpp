#include <cstdio>

int main() {
  std::puts("rinkedit-cli: not yet");
  return 0;
}
