#!/usr/bin/env python3
"""Serves the browser build on 127.0.0.1 for the web test, and takes the screenshots the
page hands back (POST /upload/NAME.png) into an output folder. Every GET is noted in
OUT_DIR/requests.log as "HOST PATH", so a test can tell which addresses the page really asked.
/generate_204 answers 204 to any origin, as a connectivity check server does.

    serve.py PAGE_DIR OUT_DIR PORT_FILE   (prints nothing; writes the chosen port to PORT_FILE)
"""
import functools
import http.server
import os
import re
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def __init__(self, *args, out_dir, **kwargs):
        self.out_dir = out_dir
        super().__init__(*args, **kwargs)

    def do_GET(self):
        with open(os.path.join(self.out_dir, "requests.log"), "a") as log:
            log.write("%s %s\n" % (self.headers.get("Host", "-"), self.path))
        if self.path.split("?")[0] == "/generate_204":
            self.send_response(204)
            self.send_header("Access-Control-Allow-Origin", "*")
            self.end_headers()
            return
        super().do_GET()

    def do_POST(self):
        match = re.fullmatch(r"/upload/([A-Za-z0-9_.-]+\.png)", self.path)
        length = int(self.headers.get("Content-Length", "0"))
        if not match or length <= 0 or length > 32 << 20:
            self.send_error(400)
            return
        with open(os.path.join(self.out_dir, match.group(1)), "wb") as out:
            out.write(self.rfile.read(length))
        self.send_response(204)
        self.end_headers()

    def log_message(self, *args):
        pass


def main():
    page_dir, out_dir, port_file = sys.argv[1:4]
    handler = functools.partial(Handler, directory=page_dir, out_dir=out_dir)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    with open(port_file, "w") as f:
        f.write(str(server.server_address[1]))
    server.serve_forever()


if __name__ == "__main__":
    main()
