#!/usr/bin/python3
"""A small SMTP server for the mail tests, on 127.0.0.1 at a free port.

Prints "PORT <n>" on standard output once it listens. Every accepted message
is written to FOLDER/message-NNN/: mail_from, rcpt_tos (one per line), login
(the name used with AUTH, empty without a login), raw.eml, and the parsed
parts: from, to, subject, body (the text part, UTF-8), content_type (of the
text part), receipt (Disposition-Notification-To) and attachments/<name>.

Options: --require-login USER:PASSWORD (refuses mail before that login and
any other login), --refuse ADDRESS (refuses that recipient; repeatable),
--hold ADDRESS (answers that recipient only once the file FOLDER/release
exists, having written FOLDER/held; other sessions are served meanwhile;
at most a minute), --stall end-of-data (takes the whole message, then never
answers its end and keeps nothing of it) or --stall quit (never answers QUIT),
each time closing the connection after at most 90 seconds, --hang-up-at-quit
(closes the connection instead of answering QUIT).
AUTH PLAIN and LOGIN are offered without TLS (loopback only). Stops on SIGTERM.
"""
import argparse
import asyncio
import email
import email.policy
import os
import signal
import warnings

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def parse_arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--folder", required=True)
    parser.add_argument("--require-login")
    parser.add_argument("--refuse", action="append", default=[])
    parser.add_argument("--hold")
    parser.add_argument("--stall", choices=("end-of-data", "quit"))
    parser.add_argument("--hang-up-at-quit", action="store_true")
    return parser.parse_args()


def write(folder, name, data):
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(os.path.join(folder, name), mode, **({} if mode == "wb" else {"encoding": "utf-8"})) as out:
        out.write(data)


STALL_SECONDS = 90


async def stall(server):
    """Answers nothing for a while, then drops the connection."""
    await asyncio.sleep(STALL_SECONDS)
    server.transport.close()


class Recorder:
    def __init__(self, folder, refused, held, stall_at, hang_up_at_quit):
        self.folder = folder
        self.refused = {address.lower() for address in refused}
        self.held = held.lower() if held else None
        self.stall_at = stall_at
        self.hang_up_at_quit = hang_up_at_quit
        self.count = 0

    async def hold(self):
        gate = os.path.dirname(os.path.abspath(self.folder))
        write(gate, "held", "")
        for _ in range(6000):
            if os.path.exists(os.path.join(gate, "release")):
                return
            await asyncio.sleep(0.01)

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower() in self.refused:
            return "550 5.1.1 Recipient refused"
        if address.lower() == self.held:
            await self.hold()
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_QUIT(self, server, session, envelope):
        if self.hang_up_at_quit:
            server.transport.close()
        elif self.stall_at == "quit":
            await stall(server)
        return "221 Bye"

    async def handle_DATA(self, server, session, envelope):
        if self.stall_at == "end-of-data":
            await stall(server)
            return "451 Gave up"
        self.count += 1
        folder = os.path.join(self.folder, "message-%03d" % self.count)
        os.makedirs(os.path.join(folder, "attachments"))
        raw = envelope.original_content or envelope.content
        write(folder, "raw.eml", raw)
        write(folder, "mail_from", envelope.mail_from)
        write(folder, "rcpt_tos", "\n".join(envelope.rcpt_tos))
        write(folder, "login", getattr(session, "quelm_login", ""))
        message = email.message_from_bytes(raw, policy=email.policy.default)
        write(folder, "from", str(message.get("From", "")))
        write(folder, "to", str(message.get("To", "")))
        write(folder, "subject", str(message.get("Subject", "")))
        write(folder, "receipt", str(message.get("Disposition-Notification-To", "")))
        body = message.get_body(preferencelist=("plain",))
        text = body.get_content() if body is not None else ""
        write(folder, "body", text.replace("\r\n", "\n"))
        write(folder, "content_type", body.get_content_type() if body is not None else "")
        for part in message.iter_attachments():
            name = os.path.basename(part.get_filename() or "unnamed")
            write(os.path.join(folder, "attachments"), name, part.get_payload(decode=True))
        return "250 Message accepted"


def make_authenticator(required):
    expected = tuple(required.split(":", 1)) if required else None

    def authenticate(server, session, envelope, mechanism, auth_data):
        if not isinstance(auth_data, LoginPassword):
            return AuthResult(success=False, handled=False)
        given = (auth_data.login.decode(), auth_data.password.decode())
        accepted = expected is None or given == expected
        if accepted:
            session.quelm_login = given[0]
        return AuthResult(success=accepted, handled=False)

    return authenticate


async def serve(arguments):
    loop = asyncio.get_running_loop()
    handler = Recorder(arguments.folder, arguments.refuse, arguments.hold, arguments.stall,
                       arguments.hang_up_at_quit)
    authenticator = make_authenticator(arguments.require_login)
    server = await loop.create_server(
        lambda: SMTP(handler, hostname="quelm-test", authenticator=authenticator,
                     auth_required=arguments.require_login is not None, auth_require_tls=False),
        "127.0.0.1", 0)
    print("PORT %d" % server.sockets[0].getsockname()[1], flush=True)
    stop = asyncio.Event()
    loop.add_signal_handler(signal.SIGTERM, stop.set)
    loop.add_signal_handler(signal.SIGINT, stop.set)
    await stop.wait()
    server.close()


if __name__ == "__main__":
    warnings.simplefilter("ignore")
    asyncio.run(serve(parse_arguments()))
