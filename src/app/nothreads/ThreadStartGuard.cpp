// A native build without threads stands in for the browser page, where starting a thread
// fails at run time. This pthread_create, defined in the executable, takes the place of the C
// library's for the whole process (the C++ library's std::thread too) and stops the game at
// once, naming the fault, so code that would break the page breaks here first.
#include <pthread.h>

#include <cstdio>
#include <cstdlib>

extern "C" int pthread_create(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*) {
  std::fputs("pedalrush: a thread was started in a build without threads (the browser page has none)\n", stderr);
  std::abort();
}
