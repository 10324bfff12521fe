#!/usr/bin/env python3
"""Serves a folder of static files on 127.0.0.1 at the first free port from a start port, with the
types that modules and WebAssembly need, and prints the address. Only the folder is served."""

import functools
import http.server
import socket
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".mjs": "text/javascript",
        ".js": "text/javascript",
        ".css": "text/css",
        ".html": "text/html; charset=utf-8",
        ".svg": "image/svg+xml",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Referrer-Policy", "no-referrer")
        super().end_headers()

    def log_message(self, format, *args):
        if "--leise" not in sys.argv:
            super().log_message(format, *args)


def main():
    ordner = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 and sys.argv[2].isdigit() else 8080
    handler = functools.partial(Handler, directory=ordner)
    for versuch in range(port, port + 100):
        try:
            server = http.server.ThreadingHTTPServer(("127.0.0.1", versuch), handler)
        except OSError:
            continue
        print(f"http://127.0.0.1:{versuch}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
        return
    sys.exit("Kein freier Port ab %d." % port)


if __name__ == "__main__":
    main()
