#pragma once
// The routes both HTTP client tests ask: a greeting that reads a header, an echo of a posted
// body, an error status, a body cut short, a body over a small limit and an answer held back
// until the test releases it.
#include <string>

#include "platform/net/TestHttpServer.h"

namespace platform::test {

inline void AddClientTestRoutes(TestHttpServer& server) {
  server.Routes().Get("/hello", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content("hello " + request.get_header_value("X-Player"), "text/plain");
  });
  server.Routes().Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content(request.body, "application/json");
  });
  server.Routes().Get("/broken", [](const httplib::Request&, httplib::Response& response) {
    response.status = 503;
    response.set_content("down for maintenance", "text/plain");
  });
  server.Routes().Get("/truncated", [](const httplib::Request&, httplib::Response& response) {
    // Promises 100 bytes, sends 5, then drops the connection.
    response.set_content_provider(100, "text/plain", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
      if (offset == 0) sink.write("short", 5);
      return false;
    });
  });
  server.Routes().Get("/big", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(std::string(4096, 'x'), "text/plain");
  });
  server.Routes().Get("/slow", [&server](const httplib::Request&, httplib::Response& response) {
    server.Hold();
    response.set_content("late", "text/plain");
  });
}

}  // namespace platform::test
