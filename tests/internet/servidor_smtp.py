#!/usr/bin/env python3
# Test SMTP server for the mail tests, on 127.0.0.1: every message received
# is appended to a folder as one file (envelope, data, and the subject and
# body as a mail reader decodes them). Options:
#   servidor_smtp.py CARPETA [--tls CERT KEY] [--usuario U --clave C] [--rechazo 421]
# Prints its port, then serves until killed.
import asyncio, os, sys, ssl, json, socket, email, email.policy
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

args = sys.argv[1:]
carpeta = args.pop(0)
tls = usuario = clave = rechazo = None
while args:
    a = args.pop(0)
    if a == '--tls': tls = (args.pop(0), args.pop(0))
    elif a == '--usuario': usuario = args.pop(0)
    elif a == '--clave': clave = args.pop(0)
    elif a == '--rechazo': rechazo = args.pop(0)

class Manejador:
    n = 0
    async def handle_DATA(self, server, session, envelope):
        if rechazo:
            return rechazo + ' Servicio no disponible'
        Manejador.n += 1
        leido = email.message_from_bytes(envelope.original_content, policy=email.policy.default)
        with open(os.path.join(carpeta, 'mensaje%03d.json' % Manejador.n), 'w') as f:
            json.dump({'de': envelope.mail_from, 'para': envelope.rcpt_tos,
                       'datos': envelope.original_content.decode('utf-8', 'replace'),
                       'asunto': str(leido['subject']), 'cuerpo': leido.get_content(),
                       'tls': session.ssl is not None,
                       'usuario': (session.login_data.decode() if isinstance(session.login_data, bytes) else session.login_data) if session.authenticated else None}, f)
        return '250 OK mensaje recibido'

def autenticar(server, session, envelope, mechanism, auth_data):
    if isinstance(auth_data, LoginPassword) and auth_data.login.decode() == usuario and auth_data.password.decode() == clave:
        return AuthResult(success=True)
    return AuthResult(success=False, handled=False)

s = socket.socket(); s.bind(('127.0.0.1', 0)); puerto = s.getsockname()[1]; s.close()
kw = {}
if tls:
    ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    ctx.load_cert_chain(*tls)
    kw['tls_context'] = ctx
    kw['require_starttls'] = usuario is not None
if usuario:
    kw['authenticator'] = autenticar
    kw['auth_require_tls'] = True
controlador = Controller(Manejador(), hostname='127.0.0.1', port=puerto, server_hostname='localhost', **kw)
controlador.start()
print(puerto, flush=True)
try:
    asyncio.get_event_loop().run_forever() if False else __import__('threading').Event().wait()
finally:
    controlador.stop()
