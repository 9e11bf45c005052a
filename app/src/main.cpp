// Process entry of kq123.
#include <cstdio>

int main() {
    std::puts("Launching kq123");
    return 0;
}
