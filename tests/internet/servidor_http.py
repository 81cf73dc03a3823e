#!/usr/bin/env python3
# Test web server for the update tests: serves a folder over http, or over
# https with the given certificate, on 127.0.0.1. Prints its port, then
# serves until killed. Files named "*.lento" are answered after a wait longer
# than any test waits; a file "X.redir" holding an address makes the server
# redirect X there.
import http.server, ssl, sys, time, os, functools

carpeta, modo = sys.argv[1], sys.argv[2]

class Manejador(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        ruta = os.path.join(carpeta, self.path.lstrip('/'))
        if os.path.exists(ruta + '.lento'):
            time.sleep(600)
        if os.path.exists(ruta + '.redir'):
            with open(ruta + '.redir') as f:
                destino = f.read().strip()
            self.send_response(302)
            self.send_header('Location', destino)
            self.send_header('Content-Length', '0')
            self.end_headers()
            return
        return super().do_GET()
    def log_message(self, *a):
        pass

servidor = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(Manejador, directory=carpeta))
if modo == 'https':
    ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    ctx.load_cert_chain(sys.argv[3], sys.argv[4])
    servidor.socket = ctx.wrap_socket(servidor.socket, server_side=True)
print(servidor.server_address[1], flush=True)
servidor.serve_forever()
