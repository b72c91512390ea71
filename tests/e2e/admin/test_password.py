"""That others on the machine do not see a password: the programs' command lines, environments, output and traces."""

import contextlib
import os
import pathlib
import socket
import subprocess
import unittest
import urllib.parse

import ferrowindctl
from ferrowindctl import NOT_DONE

DESKTOP = os.environ["FERROWIND"]
SERVER = os.environ["FERROWIND_POSTGRES"]
SECRET = "sesame-in-the-url"
OTHER_SECRET = "mellon-in-the-environment"


@contextlib.contextmanager
def silent_server():
    """A server that takes a connection and says nothing, so that its client waits for it."""
    with socket.create_server(("127.0.0.1", 0)) as listener:
        listener.settimeout(60)
        yield listener


class Processes(ferrowindctl.InAFolder):

    def shown_while_waiting(self, *command, form="postgresql://anna:{}@127.0.0.1:{}/db", secret=SECRET, **environment):
        """What the system tells of the program while it waits for a server, and what it prints before it is ended."""
        with silent_server() as server:
            url = form.format(secret, server.getsockname()[1])
            program = subprocess.Popen(
                [argument.replace("URL", url) for argument in map(str, command)], stdout=subprocess.PIPE,
                stderr=subprocess.STDOUT, env={**os.environ, "PGPASSWORD": OTHER_SECRET, **environment})
            try:
                connection, _ = server.accept()
                with connection:
                    process = pathlib.Path("/proc") / str(program.pid)
                    shown = (process / "cmdline").read_bytes() + (process / "environ").read_bytes()
            finally:
                program.kill()
                output, _ = program.communicate(timeout=60)
        return shown.decode(), output.decode()

    def assert_no_secret(self, text):
        self.assertNotIn(SECRET, text)
        self.assertNotIn(OTHER_SECRET, text)

    def test_the_administrators_commands_show_none(self):
        for arguments in (("call", "URL", "CldAllInfo"), ("check", "URL"), ("init", "URL"), ("status", "URL"),
                          ("copy", "URL", self.url()), ("history", "URL"), ("upgrade", "URL"), ("undo", "URL", "1"),
                          ("as-of", "URL", "EUR", "2026", "2026-01-01"), ("currency", "list", "URL"), ("book", "show", "URL", "EUR")):
            with self.subTest(arguments=arguments):
                shown, output = self.shown_while_waiting(ferrowindctl.PROGRAM, *arguments)
                self.assertIn("postgresql://anna:***@127.0.0.1", shown)
                self.assert_no_secret(shown)
                self.assert_no_secret(output)

    def test_a_password_with_any_sign_and_written_in_any_way_is_not_shown(self):
        for sign in ("'", '"', " ", "\t", "\n", "%41", "\\"):
            for form in ("postgresql://anna:{}@127.0.0.1:{}/db", "postgresql://127.0.0.1:{1}/db?password={0}&user=anna",
                         "postgresql://127.0.0.1:{1}/db?user=anna&pass%77ord={0}&sslmode=disable"):
                with self.subTest(sign=sign, form=form):
                    shown, output = self.shown_while_waiting(ferrowindctl.PROGRAM, "check", "URL", form=form,
                                                             secret=f"one{sign}{SECRET}")
                    self.assertIn("postgresql://anna:***@127.0.0.1", shown)
                    self.assert_no_secret(shown)
                    self.assert_no_secret(output)

    def test_the_desktop_program_shows_and_traces_none(self):
        for form in ("postgresql://anna:{}@127.0.0.1:{}/db", "postgresql://127.0.0.1:{1}/db?user=anna&pass%77ord=one'{0}"):
            with self.subTest(form=form):
                trace = self.path("trace")
                shown, output = self.shown_while_waiting(
                    DESKTOP, "--database", "URL", "--open", "--trace", trace, form=form, QT_QPA_PLATFORM="offscreen",
                    HOME=str(self.folder), XDG_RUNTIME_DIR=str(self.folder))
                self.assertIn("postgresql://anna:***@127.0.0.1", shown)
                self.assert_no_secret(shown)
                self.assert_no_secret(output)
                self.assert_no_secret(trace.read_text())


class PasswordSources(ferrowindctl.InAFolder):
    """Where a password comes from that is in no URL, and that a wrong one is not told."""

    def setUp(self):
        super().setUp()
        self.parts = urllib.parse.urlsplit(SERVER)

    def check_without_password(self, expected, **environment):
        url = f"postgresql://{self.parts.username}@{self.parts.hostname}:{self.parts.port}{self.parts.path}"
        return self.assert_run(expected, "check", url, env={**os.environ, "PGPASSFILE": "/dev/null", **environment})

    def test_the_environment(self):
        _, errors = self.check_without_password(NOT_DONE, PGPASSWORD=self.parts.password)
        self.assertIn("is no calendar database", errors, "it came in")

    def test_a_password_file(self):
        file = self.path("passwords")
        file.write_text(f"{self.parts.hostname}:{self.parts.port}:*:{self.parts.username}:{self.parts.password}\n")
        file.chmod(0o600)
        _, errors = self.check_without_password(NOT_DONE, PGPASSFILE=str(file))
        self.assertIn("is no calendar database", errors, "it came in")

    def test_a_wrong_one_is_refused_and_not_told(self):
        _, errors = self.check_without_password(NOT_DONE, PGPASSWORD=OTHER_SECRET)
        self.assertIn("password authentication failed", errors)
        self.assertNotIn(OTHER_SECRET, errors)


if __name__ == "__main__":
    unittest.main()
