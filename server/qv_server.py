#!/usr/bin/env python3
"""The project's loopback game server: a fixture of the game-server protocol.

Speaks the form-post endpoints of the service folder, the championship upload and the static
file host (configuration files, recordings and poster images). Every form post is checked: the body must start
with "game=<application identifier>", carry the endpoint's keys in their fixed order and, on the
signed endpoints, a "verify" digest over the signing key. A request that breaks the protocol gets
status 400 and is recorded with its error.

It binds 127.0.0.1 only, on the given port (0: a free one), and reports the port on standard
output and, atomically, in --port-file. The signing key comes from the environment variable
QV_SIGNING_KEY (default: the game's built-in default); it is never printed.

Control endpoints, for tests:
  POST /_qv/script    {"path": "/commonserver/service/p.php", "mode": MODE, "body": TEXT,
                       "status": 200, "delay": SECONDS, "times": 1}
                      The next `times` requests to the path (-1: all) are answered by MODE:
                      canned (status and body as given), invalid (an HTML page, status 200),
                      404 (an HTML page, status 404), slow (wait `delay` seconds, then the body),
                      stall (headers and half the body, then silence for `delay` seconds),
                      drop (close the connection without an answer), gzip (the body, or the
                      endpoint's own answer, gzip-encoded), redirect (status 302, or the given
                      3xx status, to the address in body).
  GET  /_qv/requests  the requests received so far, oldest first (JSON), each with its arrival
                      time "at" in seconds of a monotonic clock.
  POST /_qv/reset     forgets scripts, recorded requests and the game state.
  POST /_qv/season    {"ends_after_matches": N}  The championship season (1 at the start) ends once
                      N more duel matches (matchbattle.php) have been answered, at once for 0: the
                      players of its cup ranking are ranked by their cups (the last season's ranks
                      that seasonlastrank.php answers, whose rewards the game mails) and the next
                      season begins with no cups.

Under load: the listen queue takes 128 waiting connections, a client that sends nothing for
REQUEST_TIMEOUT seconds is dropped, and so is one that has not sent its whole request within
--request-deadline seconds; a body longer than MAX_BODY is refused with 413 unread; the request
log keeps the newest requests within LOG_BYTES of bodies (older ones are dropped first).
SIGTERM ends the server at once.
"""

import argparse
import email.parser
import email.policy
import gzip
import hashlib
import io
import json
import os
import re
import socket
import sys
import tempfile
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

GAME = "com.maplorix.quorvanti"
DEFAULT_SIGNING_KEY = "qvLoopbackSigningKey-2b7e9c41"
SERVICE = "/commonserver/service/"
CFG = "/zombie/cfg/"
BATTLES = "/j1/battle/"
POSTERS = "/poster/"
RANK_TYPES = {1: "power", 2: "userlevel", 3: "stage", 101: "survive", 102: "bossrush"}
SAFE_NAME = re.compile(r"^[A-Za-z0-9._-]{1,128}$")
POSTER_NAME = re.compile(r"^[0-9a-f]{32}\.(png|jpg)$")
# Past the game's own 4 MiB caps, so that tests can script an answer just over them.
MAX_BODY = 8 * 1024 * 1024
LISTEN_QUEUE = 128
REQUEST_TIMEOUT = 10
REQUEST_DEADLINE = 30
LOG_BYTES = 8 * 1024 * 1024
SCRIPT_MODES = {
    "canned": "status and body as given",
    "invalid": "an HTML page, status 200",
    "404": "an HTML page, status 404",
    "slow": "wait `delay` seconds, then the body",
    "stall": "headers and half the body, then silence for `delay` seconds",
    "drop": "close the connection without an answer",
    "gzip": "the body, or the endpoint's own answer, gzip-encoded",
    "redirect": "status 302, or the given 3xx status, to the address in body",
}

# Endpoint (under the service folder) -> the keys after "game", in order, and its verify rule.
ENDPOINTS = {
    "p.php": (["version", "client"], None),
    "config.php": (["dataversion"], None),
    "saveregistertime.php": (["anonymous"], None),
    "saveprofile.php": (["userid", "name", "icon", "facebookid"], None),
    "giftcode.php": (["giftcode"], None),
    "loadposter.php": ([], None),
    "matchbattle.php": (["userid", "version", "time"], None),
    "zombie/seasontime.php": ([], None),
    "zombie/seasonscore.php": (["userid", "score", "cversion", "verify"], "season"),
    "zombie/seasonlastrank.php": (["userid", "cversion"], None),
    "zombie/seasonrank.php": (["userid", "score", "cversion", "verify"], "season"),
    "zombie/getseason.php": (["userid"], None),
    "zombie/getlastrank.php": (["userid", "types"], None),
    "zombie/getdayrank.php": (["userid", "types"], None),
    "zombie/saveuserscore.php": (["userid", "type2scores", "verify"], "scores"),
    "zombie/saveuserinfo.php": (["userid", "usecoin", "getcoin", "usegem", "getgem", "vipexp"], None),
    "loaddata.php": (["facebookid"], None),
    "savedata.php": (["facebookid", "data", "verify"], "social:data"),
    "loadscore.php": (["facebookids"], None),
    "savescore.php": (["facebookid", "scores", "verify"], "social:scores"),
}
UPLOAD_PARTS = ["game", "function", "userid", "file"]
GIFT_CODES = {"QVLOOPBACK": [{"type": 100, "count": 100}]}
SEASON_SECONDS = 7 * 86400


class ProtocolError(Exception):
    pass


class BodyTooLong(Exception):
    pass


def to_int(text, default=0):
    try:
        return int(text)
    except (TypeError, ValueError):
        return default


def parse_json(text, what, kind=None):
    """A JSON value sent by a client; too deep, malformed or not of `kind` is a protocol error."""
    try:
        value = json.loads(text, parse_constant=reject_constant)
    except (ValueError, RecursionError) as error:
        raise ProtocolError(f"{what} is not JSON") from error
    if kind is not None and not isinstance(value, kind):
        raise ProtocolError(f"{what} is not a JSON {kind.__name__}")
    return value


def integer_scores(text):
    """The type -> score object of a score commit: every score a JSON integer (not a bool, a float or a text)."""
    scores = parse_json(text, "type2scores", dict)
    for name, score in scores.items():
        if isinstance(score, bool) or not isinstance(score, int):
            raise ProtocolError(f"type2scores: the score of {name[:40]!r} is not a whole number")
    return scores


def md5(text):
    return hashlib.md5(text.encode("utf-8")).hexdigest()


def parse_form(raw):
    """The (key, value) pairs of a form body in their order, values decoded."""
    pairs = []
    for piece in raw.split("&"):
        key, sep, value = piece.partition("=")
        if not sep:
            raise ProtocolError(f"a form piece without '=': {key[:40]!r}")
        pairs.append((key, urllib.parse.unquote_plus(value, encoding="utf-8", errors="strict")))
    return pairs


class GameState:
    """What the game has stored here: users, profiles, cups, scores, cloud copies, recordings."""

    def __init__(self, files_dir):
        self.lock = threading.Lock()
        self.files_dir = files_dir
        self.reset()

    def reset(self):
        self.users = {}  # anonymous id -> server user id
        self.profiles = {}
        self.cups = {}
        self.scores = {}  # user id -> {type name: score}
        self.cloud = {}  # social id -> save text
        self.social_scores = {}
        self.used_codes = set()
        self.recordings = []  # (user id, battle id)
        self.season = 1
        self.last_ranks = {}  # user id -> rank in the season that ended last
        self.season_matches_left = None  # matches until the season ends; None: it does not end

    def count_match(self):
        with self.lock:
            if self.season_matches_left is not None:
                self.season_matches_left -= 1
                if self.season_matches_left <= 0:
                    self.end_season()

    def end_season(self):
        """Ranks the season's players by their cups and starts the next season (the lock held)."""
        table = sorted(self.cups.items(), key=lambda item: -item[1])
        self.last_ranks = {user: rank for rank, (user, _) in enumerate(table, 1)}
        self.cups = {}
        self.season += 1
        self.season_matches_left = None

    def register(self, anonymous):
        with self.lock:
            if anonymous not in self.users:
                self.users[anonymous] = 1000 + len(self.users) + 1
            return self.users[anonymous]


class Scripts:
    """Per-path answers that tests ask for."""

    def __init__(self):
        self.lock = threading.Lock()
        self.by_path = {}

    def add(self, script):
        with self.lock:
            self.by_path.setdefault(script["path"], []).append(script)

    def take(self, path):
        with self.lock:
            queue = self.by_path.get(path)
            if not queue:
                return None
            script = queue[0]
            times = script.get("times", 1)
            if times != -1:
                script["times"] = times - 1
                if script["times"] <= 0:
                    queue.pop(0)
            return script

    def clear(self):
        with self.lock:
            self.by_path.clear()


def check_script(script):
    """Refuses a script that could not be answered as asked."""
    if not isinstance(script, dict) or not isinstance(script.get("path"), str):
        raise ValueError("a script needs a path")
    mode = script.get("mode", "canned")
    if mode not in SCRIPT_MODES:
        raise ValueError(f"unknown script mode {mode!r}")
    delay = script.get("delay", 0)
    if isinstance(delay, bool) or not isinstance(delay, (int, float)) or not 0 <= delay <= 600:
        raise ValueError("delay must be a number of seconds from 0 to 600")
    for key, low, high in (("status", 100, 599), ("times", -1, 1_000_000)):
        value = script.get(key, 200 if key == "status" else 1)
        if isinstance(value, bool) or not isinstance(value, int) or not low <= value <= high:
            raise ValueError(f"{key} must be a whole number from {low} to {high}")
    if "body" in script and not isinstance(script["body"], str):
        raise ValueError("body must be a text")


def reject_constant(name):
    raise ValueError(f"{name} is not a number")


class DeadlineReader(io.RawIOBase):
    """Reads a connection until a fixed moment: a client that drips its request is dropped then."""

    def __init__(self, connection, deadline):
        super().__init__()
        self.connection = connection
        self.deadline = deadline

    def readable(self):
        return True

    def readinto(self, buffer):
        left = self.deadline - time.monotonic()
        if left <= 0:
            raise TimeoutError("the request was not complete within its deadline")
        self.connection.settimeout(min(left, REQUEST_TIMEOUT))
        try:
            return self.connection.recv_into(buffer)
        finally:
            self.connection.settimeout(REQUEST_TIMEOUT)


class Server(ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True
    request_queue_size = LISTEN_QUEUE

    def __init__(self, address, files_dir, key, verbose, request_deadline=REQUEST_DEADLINE):
        super().__init__(address, Handler)
        self.request_deadline = request_deadline
        self.state = GameState(files_dir)
        self.scripts = Scripts()
        self.key = key
        self.verbose = verbose
        self.log_lock = threading.Lock()
        self.received = []
        self.received_bytes = 0
        self.received_text = None  # the log as JSON bytes, shared by its readers until the log changes

    def handle_error(self, request, client_address):
        # A client that gave up (time-outs, dropped or stalled answers) is expected here.
        if self.verbose:
            super().handle_error(request, client_address)

    def record(self, entry):
        entry["at"] = time.monotonic()
        with self.log_lock:
            self.received.append(entry)
            self.received_bytes += len(entry.get("body", ""))
            while self.received_bytes > LOG_BYTES and len(self.received) > 1:
                self.received_bytes -= len(self.received.pop(0).get("body", ""))
            self.received_text = None

    def amend(self, entry, **changes):
        """Adds to a recorded entry what was found while it was answered."""
        with self.log_lock:
            entry.update(changes)
            self.received_text = None

    def received_json(self):
        """The request log as UTF-8 JSON, made once per change: every reader is sent the same bytes."""
        with self.log_lock:
            if self.received_text is None:
                text = json.dumps(self.received, separators=(",", ":"), ensure_ascii=False)
                self.received_text = text.encode("utf-8")
            return self.received_text

    def forget_requests(self):
        with self.log_lock:
            self.received.clear()
            self.received_bytes = 0
            self.received_text = None

    def own_address(self):
        return "127.0.0.1:%d" % self.server_address[1]


class Handler(BaseHTTPRequestHandler):
    server_version = "qv_server/1"
    protocol_version = "HTTP/1.0"
    # The socket time-out of every read: a half-sent request does not hold its thread for ever.
    timeout = REQUEST_TIMEOUT

    def setup(self):
        super().setup()
        deadline = time.monotonic() + self.server.request_deadline
        self.rfile = io.BufferedReader(DeadlineReader(self.connection, deadline))

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        if self.server.verbose:
            sys.stderr.write("qv_server: " + (format % args) + "\n")

    # ---- plumbing ----

    def read_body(self):
        text = (self.headers.get("Content-Length") or "0").strip()
        if not text.isdigit():
            raise ProtocolError("Content-Length is not a length")
        length = int(text)
        if length > MAX_BODY:
            raise BodyTooLong(f"a body of {length} bytes is longer than the {MAX_BODY} that are read")
        return self.rfile.read(length) if length else b""

    def answer(self, status, body, content_type="application/json", encoding=None):
        data = body.encode("utf-8") if isinstance(body, str) else body
        if encoding == "gzip":
            data = gzip.compress(data)
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def answer_json(self, value, status=200):
        self.answer(status, json.dumps(value, separators=(",", ":"), ensure_ascii=False))

    def scripted(self, path, own_answer):
        """Answers by the path's script when there is one; returns False otherwise."""
        script = self.server.scripts.take(path)
        if script is None:
            return False
        mode = script.get("mode", "canned")
        delay = float(script.get("delay", 0))
        if mode == "drop":
            self.close_connection = True
            self.connection.shutdown(socket.SHUT_RDWR)
            return True
        body = script["body"] if "body" in script else own_answer()
        status = int(script.get("status", 200))
        if mode == "invalid":
            self.answer(200, "<html><body>Gateway busy</body></html>", "text/html")
        elif mode == "404":
            self.answer(404, "<html><body><h1>404 Not Found</h1></body></html>", "text/html")
        elif mode == "slow":
            time.sleep(delay)
            self.answer(status, body)
        elif mode == "stall":
            data = body.encode("utf-8")
            self.send_response(status)
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data[: len(data) // 2])
            self.wfile.flush()
            time.sleep(delay)
        elif mode == "gzip":
            self.answer(status, body, encoding="gzip")
        elif mode == "redirect":
            self.send_response(status if 300 <= status < 400 else 302)
            self.send_header("Location", body)
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif mode == "canned":
            self.answer(status, body)
        else:
            self.answer(500, json.dumps({"error": f"unknown script mode {mode}"}))
        return True

    # ---- methods ----

    def do_GET(self):
        path = urllib.parse.urlsplit(self.path).path
        if path == "/_qv/requests":
            self.answer(200, self.server.received_json())
            return
        self.server.record({"method": "GET", "path": path})
        folder = None
        if path.startswith(CFG):
            folder = "cfg"
        elif path.startswith(BATTLES):
            folder = "battle"
        elif path.startswith(POSTERS):
            folder = "poster"
        name = path.rsplit("/", 1)[-1]

        def own_answer():
            return ""

        if self.scripted(path, own_answer):
            return
        file_path = os.path.join(self.server.state.files_dir, folder, name) if folder else None
        if file_path and SAFE_NAME.match(name) and os.path.isfile(file_path):
            with open(file_path, "rb") as f:
                self.answer(200, f.read(), "application/octet-stream")
        else:
            self.answer(404, "<html><body><h1>404 Not Found</h1></body></html>", "text/html")

    def do_POST(self):
        path = urllib.parse.urlsplit(self.path).path
        try:
            raw = self.read_body()
        except BodyTooLong as error:
            self.close_connection = True
            self.answer_json({"errorcode": -100, "error": str(error)}, 413)
            return
        except (ProtocolError, ValueError) as error:
            self.answer_json({"errorcode": -100, "error": str(error)}, 400)
            return
        except OSError:
            # The client sent less than it announced within the time-out.
            self.close_connection = True
            return
        if path.startswith("/_qv/"):
            self.control(path, raw)
            return
        entry = {"method": "POST", "path": path}
        if path != SERVICE + "uploadbattle.php":
            entry["body"] = raw.decode("utf-8", "replace")
        self.server.record(entry)
        try:
            if path == SERVICE + "uploadbattle.php":
                parts = self.parse_upload(raw)
                self.server.amend(entry, parts=[{k: v for k, v in p.items() if k != "bytes"} for p in parts])
                answer = lambda: self.upload(parts)  # noqa: E731
            elif path.startswith(SERVICE) and path[len(SERVICE):] in ENDPOINTS:
                endpoint = path[len(SERVICE):]
                fields = self.check_form(endpoint, raw)
                self.server.amend(entry, fields=[[k, v] for k, v in fields])
                answer = lambda: self.game_answer(endpoint, dict(fields))  # noqa: E731
            elif path == "/stat2.php":
                answer = lambda: {"errorcode": 0}  # noqa: E731
            else:
                self.answer(404, "<html><body><h1>404 Not Found</h1></body></html>", "text/html")
                return
        except ProtocolError as error:
            self.server.amend(entry, error=str(error))
            self.answer_json({"errorcode": -100, "error": str(error)}, 400)
            return

        def own_answer():
            value = answer()
            return value if isinstance(value, str) else json.dumps(value, separators=(",", ":"), ensure_ascii=False)

        try:
            if not self.scripted(path, own_answer):
                self.answer(200, own_answer())
        except ProtocolError as error:
            self.server.amend(entry, error=str(error))
            self.answer_json({"errorcode": -100, "error": str(error)}, 400)
        except (OSError, ValueError, KeyError, TypeError) as error:
            fault = f"server fault: {error!r}"
            self.server.amend(entry, error=fault)
            self.answer_json({"errorcode": -500, "error": fault}, 500)

    # ---- the protocol ----

    def check_form(self, endpoint, raw):
        try:
            text = raw.decode("ascii")
        except UnicodeDecodeError as error:
            raise ProtocolError("the form body holds bytes that were not encoded") from error
        try:
            fields = parse_form(text)
        except UnicodeDecodeError as error:
            raise ProtocolError("a value is not UTF-8 once decoded") from error
        keys, rule = ENDPOINTS[endpoint]
        names = [k for k, _ in fields]
        if names != ["game"] + keys:
            raise ProtocolError(f"keys {names} instead of {['game'] + keys}")
        values = dict(fields)
        if values["game"] != GAME:
            raise ProtocolError(f"unknown game {values['game']!r}")
        if rule:
            expected = self.verify(rule, values)
            if values["verify"] != expected:
                raise ProtocolError("verify does not match")
        return fields

    def verify(self, rule, v):
        key = self.server.key
        if rule == "season":
            return md5("#".join([v["score"], GAME, v["userid"], key, "1"]))
        if rule == "scores":
            total = sum(integer_scores(v["type2scores"]).values())
            return md5("#".join([GAME, v["userid"], key, str(total)]))
        text = v["data"] if rule == "social:data" else v["scores"]
        return md5("#".join([text, GAME, v["facebookid"], key]))

    def parse_upload(self, raw):
        content_type = self.headers.get("Content-Type", "")
        if not content_type.startswith("multipart/form-data"):
            raise ProtocolError("the upload is not a multipart form")
        message = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
            b"Content-Type: " + content_type.encode("latin-1") + b"\r\n\r\n" + raw)
        if not message.is_multipart():
            raise ProtocolError("the multipart form does not parse")
        parts = []
        for part in message.iter_parts():
            data = part.get_payload(decode=True) or b""
            entry = {"name": part.get_param("name", header="content-disposition"), "size": len(data),
                     "md5": hashlib.md5(data).hexdigest(), "bytes": data}
            filename = part.get_filename()
            if filename is not None:
                entry["filename"] = filename
            else:
                entry["value"] = data.decode("utf-8", "replace")
            parts.append(entry)
        names = [p["name"] for p in parts]
        if names != UPLOAD_PARTS:
            raise ProtocolError(f"parts {names} instead of {UPLOAD_PARTS}")
        if parts[0]["value"] != GAME or parts[1]["value"] != "2":
            raise ProtocolError("the upload's game or function is wrong")
        if not parts[2]["value"].lstrip("-").isdigit():
            raise ProtocolError("the upload's userid is not a number")
        return parts

    def upload(self, parts):
        state = self.server.state
        with state.lock:
            battle_id = f"{parts[2]['value']}_{len(state.recordings) + 1}"
            state.recordings.append((parts[2]["value"], battle_id))
        folder = os.path.join(state.files_dir, "battle")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, battle_id), "wb") as f:
            f.write(parts[3]["bytes"])
        return {"errorcode": 0, "battleid": battle_id}

    def game_answer(self, endpoint, v):
        state = self.server.state
        now = int(time.time())
        if endpoint == "p.php":
            return {"country": "LO", "currenttime": now,
                    "rate": {"show": False, "reward": 0, "start": 0, "interval": 0},
                    "discount": {"extra": 0, "starttime": 0, "endtime": 0}}
        if endpoint == "config.php":
            return self.config_answer(v)
        if endpoint == "saveregistertime.php":
            return {"errorcode": 0, "userid": state.register(v["anonymous"])}
        if endpoint == "saveprofile.php":
            with state.lock:
                state.profiles[v["userid"]] = {"name": v["name"], "icon": v["icon"], "facebookid": v["facebookid"]}
            return {"errorcode": 0}
        if endpoint == "giftcode.php":
            code = v["giftcode"]
            with state.lock:
                if code not in GIFT_CODES:
                    return {"errorcode": 1}
                if code in state.used_codes:
                    return {"errorcode": 2}
                state.used_codes.add(code)
            return {"errorcode": 0, "items": GIFT_CODES[code]}
        if endpoint == "loadposter.php":
            return self.poster_answer()
        if endpoint == "matchbattle.php":
            state.count_match()
            with state.lock:
                others = [b for u, b in state.recordings if u != v["userid"]]
            if not others:
                return {"errorcode": 1, "need": True}
            return {"errorcode": 0, "battleid": others[-1], "need": False}
        if endpoint == "zombie/seasontime.php":
            return {"errorcode": 0, "curtime": now, "endtime": self.season_end(now), "changeflag": 0,
                    "season": state.season}
        if endpoint == "zombie/seasonscore.php":
            with state.lock:
                state.cups[v["userid"]] = to_int(v["score"])
            return {"errorcode": 0, "score": to_int(v["score"])}
        if endpoint == "zombie/seasonlastrank.php":
            with state.lock:
                return {"errorcode": 0, "lastrank": state.last_ranks.get(v["userid"], -1),
                        "lastseason": max(1, state.season - 1)}
        if endpoint == "zombie/seasonrank.php":
            with state.lock:
                state.cups[v["userid"]] = to_int(v["score"])
                table = sorted(state.cups.items(), key=lambda item: -item[1])
            rows = [{"userid": to_int(u), "name": state.profiles.get(u, {}).get("name", ""), "score": s,
                     "rank": i + 1, "icon": to_int(state.profiles.get(u, {}).get("icon", 1), 1) or 1}
                    for i, (u, s) in enumerate(table)]
            mine = next((r for r in rows if str(r["userid"]) == v["userid"]), None)
            return {"errorcode": 0, "me": {"score": to_int(v["score"]), "rank": mine["rank"] if mine else -1},
                    "rank": rows}
        if endpoint == "zombie/getseason.php":
            return {"erorcode": 0, "curtime": now, "endtime": self.season_end(now), "season": state.season}
        if endpoint == "zombie/getlastrank.php":
            answer = {"erorcode": 0}
            for name in self.type_names(v["types"]):
                answer[name] = -1
            return answer
        if endpoint == "zombie/getdayrank.php":
            return self.day_rank_answer(v)
        if endpoint == "zombie/saveuserscore.php":
            with state.lock:
                state.scores[v["userid"]] = integer_scores(v["type2scores"])
            return {"errorcode": 0}
        if endpoint == "zombie/saveuserinfo.php":
            return {"errorcode": 0}
        if endpoint == "loaddata.php":
            with state.lock:
                return state.cloud.get(v["facebookid"], "")
        if endpoint == "savedata.php":
            with state.lock:
                state.cloud[v["facebookid"]] = v["data"]
            return ""
        if endpoint == "loadscore.php":
            ids = parse_json(v["facebookids"], "facebookids", list)
            with state.lock:
                return {str(i): state.social_scores.get(str(i), {}) for i in ids}
        if endpoint == "savescore.php":
            scores = parse_json(v["scores"], "scores")
            with state.lock:
                state.social_scores[v["facebookid"]] = scores
            return ""
        raise ProtocolError(f"no answer for {endpoint}")

    @staticmethod
    def season_end(now):
        return now - now % SEASON_SECONDS + SEASON_SECONDS

    @staticmethod
    def type_names(types_text):
        names = parse_json(types_text, "types", list)
        if any(n not in RANK_TYPES.values() for n in names):
            raise ProtocolError("types holds an unknown rank type")
        return names

    def day_rank_answer(self, v):
        state = self.server.state
        answer = {"erorcode": 0}
        with state.lock:
            for name in self.type_names(v["types"]):
                table = sorted(((u, s[name]) for u, s in state.scores.items() if name in s), key=lambda i: -i[1])
                rows = [{"userid": to_int(u), "name": state.profiles.get(u, {}).get("name", ""), "rank": i + 1,
                         "score": s, "icon": to_int(state.profiles.get(u, {}).get("icon", 1), 1) or 1}
                        for i, (u, s) in enumerate(table)]
                mine = next((r for r in rows if str(r["userid"]) == v["userid"]), None)
                answer[name] = {"me": {"rank": mine["rank"] if mine else -1, "score": mine["score"] if mine else 0},
                                "rank": rows}
        return answer

    def poster_answer(self):
        """Every image of the poster folder, addressed on this server's own address (never the
        client's Host header, which the client chooses)."""
        folder = os.path.join(self.server.state.files_dir, "poster")
        host = self.server.own_address()
        names = sorted(n for n in os.listdir(folder) if POSTER_NAME.match(n)) if os.path.isdir(folder) else []
        return [{"url": f"http://{host}{POSTERS}{name}", "usertype": 0} for name in names]

    def config_answer(self, v):
        sent = to_int(v["dataversion"])
        folder = os.path.join(self.server.state.files_dir, "cfg")
        version_file = os.path.join(folder, "dataversion")
        if not os.path.isfile(version_file):
            return {"dataversion": sent, "datalist": []}
        with open(version_file, encoding="utf-8") as f:
            version = to_int(f.read().strip())
        files = []
        if version > sent:
            for name in sorted(os.listdir(folder)):
                if name != "dataversion" and SAFE_NAME.match(name):
                    with open(os.path.join(folder, name), "rb") as f:
                        files.append({"file": name, "md5": hashlib.md5(f.read()).hexdigest()})
        return {"dataversion": version, "datalist": files}

    # ---- control ----

    def control(self, path, raw):
        if path == "/_qv/script":
            try:
                script = parse_json(raw or b"{}", "the script")
                check_script(script)
            except (ProtocolError, ValueError) as error:
                self.answer_json({"error": str(error)}, 400)
                return
            self.server.scripts.add(script)
            self.answer_json({"ok": True})
        elif path == "/_qv/season":
            try:
                matches = parse_json(raw or b"{}", "the season", dict).get("ends_after_matches")
                if isinstance(matches, bool) or not isinstance(matches, int) or not 0 <= matches <= 1_000_000:
                    raise ValueError("ends_after_matches must be a whole number from 0 to 1000000")
            except (ProtocolError, ValueError) as error:
                self.answer_json({"error": str(error)}, 400)
                return
            state = self.server.state
            with state.lock:
                if matches == 0:
                    state.end_season()
                else:
                    state.season_matches_left = matches
                season_now = state.season
            self.answer_json({"ok": True, "season": season_now})
        elif path == "/_qv/reset":
            self.server.scripts.clear()
            self.server.forget_requests()
            with self.server.state.lock:
                self.server.state.reset()
            self.answer_json({"ok": True})
        else:
            self.answer_json({"error": "unknown control"}, 404)


def write_port_file(path, port):
    folder = os.path.dirname(os.path.abspath(path))
    fd, temporary = tempfile.mkstemp(dir=folder, prefix=".port")
    try:
        with os.fdopen(fd, "w") as f:
            f.write(f"{port}\n")
        os.replace(temporary, path)
    except OSError:
        os.unlink(temporary)
        raise


def fail(message):
    """A one-line error on standard error and exit status 2, as for a bad option."""
    sys.stderr.write(f"qv_server: {message}\n")
    sys.exit(2)


def port_number(text):
    if not text.isdigit() or int(text) > 65535:
        raise argparse.ArgumentTypeError(f"{text!r} is not a port from 0 to 65535")
    return int(text)


def positive_seconds(text):
    try:
        seconds = float(text)
    except ValueError:
        seconds = 0
    if not 0 < seconds <= 3600:
        raise argparse.ArgumentTypeError(f"{text!r} is not a number of seconds above 0 and up to 3600")
    return seconds


def main():
    modes = "\n".join(f"  {name:9} {what}" for name, what in SCRIPT_MODES.items())
    parser = argparse.ArgumentParser(
        description="The loopback game server (127.0.0.1 only).",
        formatter_class=argparse.RawDescriptionHelpFormatter,
        epilog="Tests script answers with POST /_qv/script {\"path\": ..., \"mode\": MODE, \"body\": TEXT, "
        "\"status\": 200, \"delay\": SECONDS, \"times\": 1};\n"
        "GET /_qv/requests lists what was received, POST /_qv/reset forgets it all. Modes:\n" + modes)
    parser.error = fail
    parser.add_argument("--port", type=port_number, default=0, help="port to bind; 0 picks a free one")
    parser.add_argument("--port-file", help="file to write the bound port into (its folder must exist)")
    parser.add_argument("--files", help="static files: cfg/ (configuration files) and battle/ (recordings)")
    parser.add_argument("--request-deadline", type=positive_seconds, default=REQUEST_DEADLINE,
                        help=f"seconds a client has to send its whole request (default {REQUEST_DEADLINE})")
    parser.add_argument("--verbose", action="store_true", help="log each request line to standard error")
    args = parser.parse_args()

    if args.port_file and not os.path.isdir(os.path.dirname(os.path.abspath(args.port_file))):
        fail(f"--port-file {args.port_file}: its folder does not exist")
    if args.port_file and os.path.isdir(args.port_file):
        fail(f"--port-file {args.port_file}: is a folder")
    if args.files and os.path.exists(args.files) and not os.path.isdir(args.files):
        fail(f"--files {args.files}: not a folder")
    files_dir = args.files or tempfile.mkdtemp(prefix="qv_server_")
    try:
        for folder in ("cfg", "battle", "poster"):
            os.makedirs(os.path.join(files_dir, folder), exist_ok=True)
    except OSError as error:
        fail(f"--files {files_dir}: {error.strerror or error}")
    key = os.environ.get("QV_SIGNING_KEY", DEFAULT_SIGNING_KEY)
    try:
        server = Server(("127.0.0.1", args.port), files_dir, key, args.verbose, args.request_deadline)
    except OSError as error:
        fail(f"cannot listen on 127.0.0.1:{args.port}: {error.strerror or error}")
    port = server.server_address[1]
    if args.port_file:
        try:
            write_port_file(args.port_file, port)
        except OSError as error:
            server.server_close()
            fail(f"--port-file {args.port_file}: {error.strerror or error}")
    print(f"qv_server: listening on http://127.0.0.1:{port}", flush=True)
    try:
        server.serve_forever(poll_interval=0.1)
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    # SIGTERM keeps its default action: the process ends at once, whatever the serving loop is doing.
    main()
