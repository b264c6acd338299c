#!/usr/bin/env python3
"""Every endpoint of the loopback game server, through its real HTTP interface."""
import gzip
import hashlib
import http.client
import json
import os
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.error
import urllib.parse
import urllib.request

SERVER = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../server/qv_server.py")
GAME = "com.maplorix.quorvanti"
KEY = "test-key-of-twenty-nine-chars"


def md5(text):
    return hashlib.md5(text.encode("utf-8")).hexdigest()


def form(*pairs):
    return "&".join(["game=" + GAME] + [k + "=" + urllib.parse.quote_plus(str(v)) for k, v in pairs])


class Endpoints(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        port_file = os.path.join(cls.dir.name, "port")
        env = dict(os.environ, QV_SIGNING_KEY=KEY)
        cls.process = subprocess.Popen([sys.executable, SERVER, "--port-file", port_file, "--files",
                                        os.path.join(cls.dir.name, "files")], env=env, stdout=subprocess.DEVNULL)
        for _ in range(200):
            if os.path.exists(port_file):
                break
            time.sleep(0.05)
        with open(port_file) as f:
            cls.origin = "http://127.0.0.1:" + f.read().strip()

    @classmethod
    def tearDownClass(cls):
        cls.process.terminate()
        cls.process.wait(10)
        cls.dir.cleanup()

    def setUp(self):
        self.post("/_qv/reset", "{}")

    def post(self, path, body, headers=None):
        request = urllib.request.Request(self.origin + path, data=body.encode() if isinstance(body, str) else body,
                                         headers=headers or {})
        try:
            with urllib.request.urlopen(request, timeout=10) as reply:
                return reply.status, reply.read(), reply.headers
        except urllib.error.HTTPError as error:
            return error.code, error.read(), error.headers

    def service(self, endpoint, *pairs):
        status, body, _ = self.post("/commonserver/service/" + endpoint, form(*pairs))
        self.assertEqual(status, 200, body)
        return json.loads(body) if body else ""

    def test_every_endpoint_answers_a_well_formed_request(self):
        self.assertGreater(self.service("p.php", ("version", 2), ("client", 1))["currenttime"], 1600000000)
        self.assertEqual(self.service("config.php", ("dataversion", 51))["dataversion"], 51)
        user = self.service("saveregistertime.php", ("anonymous", "anon-1"))["userid"]
        self.assertEqual(self.service("saveregistertime.php", ("anonymous", "anon-1"))["userid"], user)
        self.service("saveprofile.php", ("userid", user), ("name", "Ann & Bo"), ("icon", 3), ("facebookid", ""))
        self.assertEqual(self.service("giftcode.php", ("giftcode", "QVLOOPBACK"))["errorcode"], 0)
        self.assertEqual(self.service("giftcode.php", ("giftcode", "QVLOOPBACK"))["errorcode"], 2)
        self.assertEqual(self.service("giftcode.php", ("giftcode", "nope"))["errorcode"], 1)
        self.assertEqual(self.service("loadposter.php"), [])
        self.assertEqual(self.service("matchbattle.php", ("userid", user), ("version", 3), ("time", 30))["errorcode"], 1)
        self.assertEqual(self.service("zombie/seasontime.php")["changeflag"], 0)
        u = str(user)
        signed = md5("#".join(["40", GAME, u, KEY, "1"]))
        self.assertEqual(self.service("zombie/seasonscore.php", ("userid", u), ("score", 40), ("cversion", 1),
                                      ("verify", signed))["score"], 40)
        self.assertEqual(self.service("zombie/seasonlastrank.php", ("userid", u), ("cversion", 1))["errorcode"], 0)
        ranks = self.service("zombie/seasonrank.php", ("userid", u), ("score", 40), ("cversion", 1), ("verify", signed))
        self.assertEqual(ranks["me"]["rank"], 1)
        self.assertEqual(ranks["rank"][0]["name"], "Ann & Bo")
        self.assertEqual(self.service("zombie/getseason.php", ("userid", u))["erorcode"], 0)
        types = json.dumps(["power", "stage"])
        self.assertEqual(self.service("zombie/getlastrank.php", ("userid", u), ("types", types))["power"], -1)
        scores = '{"power":500,"stage":7}'
        self.service("zombie/saveuserscore.php", ("userid", u), ("type2scores", scores),
                     ("verify", md5("#".join([GAME, u, KEY, "507"]))))
        day = self.service("zombie/getdayrank.php", ("userid", u), ("types", types))
        self.assertEqual(day["stage"]["me"], {"rank": 1, "score": 7})
        self.service("zombie/saveuserinfo.php", ("userid", u), ("usecoin", 1), ("getcoin", 2), ("usegem", 3),
                     ("getgem", 4), ("vipexp", 5))
        save = '{"data":{"x":1}}'
        self.service("savedata.php", ("facebookid", "fb1"), ("data", save), ("verify", md5(save + "#" + GAME + "#fb1#" + KEY)))
        status, body, _ = self.post("/commonserver/service/loaddata.php", form(("facebookid", "fb1")))
        self.assertEqual(body.decode(), save)
        self.service("savescore.php", ("facebookid", "fb1"), ("scores", '{"101":5}'),
                     ("verify", md5('{"101":5}#' + GAME + "#fb1#" + KEY)))
        self.assertEqual(self.service("loadscore.php", ("facebookids", '["fb1"]')), {"fb1": {"101": 5}})

    def test_a_scripted_season_ends_after_its_matches_and_ranks_its_players_by_cups(self):
        def commit(user, cups):
            signed = md5("#".join([str(cups), GAME, user, KEY, "1"]))
            self.service("zombie/seasonscore.php", ("userid", user), ("score", cups), ("cversion", 1), ("verify", signed))

        def match(user):
            self.service("matchbattle.php", ("userid", user), ("version", 3), ("time", 30))

        def last_rank(user):
            return self.service("zombie/seasonlastrank.php", ("userid", user), ("cversion", 1))

        status, _, _ = self.post("/_qv/season", '{"ends_after_matches": 2}')
        self.assertEqual(status, 200)
        commit("7", 30)
        commit("8", 55)
        match("7")
        self.assertEqual(self.service("zombie/seasontime.php")["season"], 1)
        match("8")
        self.assertEqual(self.service("zombie/seasontime.php")["season"], 2)
        self.assertEqual(self.service("zombie/getseason.php", ("userid", "7"))["season"], 2)
        self.assertEqual(last_rank("8"), {"errorcode": 0, "lastrank": 1, "lastseason": 1})
        self.assertEqual(last_rank("7")["lastrank"], 2)
        self.assertEqual(last_rank("9")["lastrank"], -1)
        # The new season starts without cups and does not end by itself.
        commit("9", 5)
        match("9")
        self.assertEqual(self.service("zombie/seasontime.php")["season"], 2)
        self.assertEqual(json.loads(self.post("/_qv/season", '{"ends_after_matches": 0}')[1])["season"], 3)
        self.assertEqual(last_rank("9"), {"errorcode": 0, "lastrank": 1, "lastseason": 2})
        self.assertEqual(last_rank("8")["lastrank"], -1)
        for bad in ('{"ends_after_matches": -1}', '{"ends_after_matches": true}', '{}', '[1]', "[" * 100000):
            self.assertEqual(self.post("/_qv/season", bad)[0], 400, bad)

    def test_a_recording_goes_up_and_another_player_is_matched_with_it(self):
        boundary = "qvboundary"
        parts = [("game", GAME), ("function", "2"), ("userid", "501")]
        body = b"".join(f'--{boundary}\r\nContent-Disposition: form-data; name="{n}"\r\n\r\n{v}\r\n'.encode()
                        for n, v in parts)
        body += (f'--{boundary}\r\nContent-Disposition: form-data; name="file"; filename="battle.json"\r\n'
                 f'Content-Type: application/octet-stream\r\n\r\n').encode() + b"\x1f\x8brec" + f"\r\n--{boundary}--\r\n".encode()
        status, reply, _ = self.post("/commonserver/service/uploadbattle.php", body,
                                     {"Content-Type": "multipart/form-data; boundary=" + boundary})
        self.assertEqual(status, 200, reply)
        match = self.service("matchbattle.php", ("userid", 502), ("version", 3), ("time", 30))
        self.assertEqual(match["errorcode"], 0)
        with urllib.request.urlopen(self.origin + "/j1/battle/" + match["battleid"], timeout=10) as f:
            self.assertEqual(f.read(), b"\x1f\x8brec")

    def test_posters_are_listed_and_served_by_their_md5_names(self):
        image = b"\x89PNG poster"
        name = hashlib.md5(image).hexdigest() + ".png"
        folder = os.path.join(self.dir.name, "files", "poster")
        with open(os.path.join(folder, name), "wb") as f:
            f.write(image)
        with open(os.path.join(folder, "notes.txt"), "w") as f:
            f.write("not a poster")
        try:
            posters = self.service("loadposter.php")
            self.assertEqual(posters, [{"url": self.origin + "/poster/" + name, "usertype": 0}])
            with urllib.request.urlopen(posters[0]["url"], timeout=10) as f:
                self.assertEqual(f.read(), image)
        finally:
            os.remove(os.path.join(folder, name))
            os.remove(os.path.join(folder, "notes.txt"))

    def test_malformed_requests_are_refused(self):
        cases = [
            ("p.php", "game=" + GAME + "&client=1&version=2"),  # key order
            ("p.php", "game=other&version=2&client=1"),
            ("p.php", "game=" + GAME + "&version=2&client=1&extra=1"),
            ("zombie/seasonscore.php", form(("userid", 1), ("score", 5), ("cversion", 1), ("verify", "0" * 32))),
            ("saveprofile.php", "game=" + GAME + "&userid=1&name=a&b&icon=1&facebookid="),  # "&" not encoded
        ]
        for endpoint, body in cases:
            status, reply, _ = self.post("/commonserver/service/" + endpoint, body)
            self.assertEqual(status, 400, (endpoint, body, reply))
        status, _, _ = self.post("/commonserver/service/uploadbattle.php", "game=" + GAME)
        self.assertEqual(status, 400)
        with self.assertRaises(urllib.error.HTTPError):
            urllib.request.urlopen(self.origin + "/zombie/cfg/..%2F..%2Fport", timeout=10)

    def test_scripted_answers(self):
        path = "/commonserver/service/p.php"
        body = form(("version", 2), ("client", 1))
        self.post("/_qv/script", json.dumps({"path": path, "mode": "gzip", "body": '{"currenttime":9}'}))
        status, reply, headers = self.post(path, body)
        self.assertEqual(headers["Content-Encoding"], "gzip")
        self.assertEqual(gzip.decompress(reply), b'{"currenttime":9}')
        self.post("/_qv/script", json.dumps({"path": path, "mode": "404"}))
        self.assertEqual(self.post(path, body)[0], 404)
        self.post("/_qv/script", json.dumps({"path": path, "mode": "canned", "body": "x", "times": 2}))
        self.assertEqual([self.post(path, body)[1] for _ in range(3)][:2], [b"x", b"x"])

    def test_a_scripted_redirect_names_its_target(self):
        connection = http.client.HTTPConnection(self.origin[len("http://"):], timeout=10)
        self.post("/_qv/script", json.dumps({"path": "/pics/old.png", "mode": "redirect", "body": "/pics/new.png"}))
        connection.request("GET", "/pics/old.png")
        reply = connection.getresponse()
        self.assertEqual((reply.status, reply.getheader("Location")), (302, "/pics/new.png"))
        connection.close()

    def test_bad_values_get_a_clear_refusal(self):
        scores = '{"a":Infinity}'
        status, reply, _ = self.post("/commonserver/service/zombie/saveuserscore.php",
                                     form(("userid", 1), ("type2scores", scores), ("verify", "0" * 32)))
        self.assertEqual(status, 400, reply)
        for script in ({"path": "/x", "mode": "slow", "delay": "z"}, {"path": "/x", "mode": "nap"},
                       {"path": "/x", "status": "ok"}, {"path": "/x", "delay": -1}, {"mode": "canned"}):
            status, reply, _ = self.post("/_qv/script", json.dumps(script))
            self.assertEqual(status, 400, (script, reply))
        connection = socket.create_connection(("127.0.0.1", int(self.origin.rsplit(":", 1)[1])), timeout=10)
        connection.sendall(b"POST /commonserver/service/p.php HTTP/1.0\r\nContent-Length: -5\r\n\r\n")
        answer = b""
        while chunk := connection.recv(4096):
            answer += chunk
        answer = answer.decode()
        connection.close()
        self.assertIn(" 400 ", answer.split("\r\n")[0])
        self.assertIn("Content-Length is not a length", answer)

    def test_a_signed_score_that_is_not_a_json_integer_is_refused_and_the_day_ranking_still_answers(self):
        def commit(user, scores, total):
            return self.post("/commonserver/service/zombie/saveuserscore.php",
                             form(("userid", user), ("type2scores", scores), ("verify", md5("#".join([GAME, user, KEY, total])))))

        self.assertEqual(commit("1", '{"power":9,"stage":-3}', "6")[0], 200)
        # Each is signed with the sum that its values would give as numbers.
        for scores, total in (('{"power":"6"}', "6"), ('{"power":6.0}', "6"), ('{"power":true}', "1"),
                              ('{"power":null}', "0"), ('{"power":[6]}', "6"), ('{"stage":5,"power":"6"}', "11")):
            status, reply, _ = commit("2", scores, total)
            self.assertEqual(status, 400, (scores, reply))
            self.assertIn("not a whole number", json.loads(reply)["error"], scores)
        for _ in range(2):
            day = self.service("zombie/getdayrank.php", ("userid", "2"), ("types", '["power","stage"]'))
            self.assertEqual([(r["userid"], r["score"]) for r in day["power"]["rank"]], [(1, 9)])
            self.assertEqual([(r["userid"], r["score"]) for r in day["stage"]["rank"]], [(1, -3)])

    def test_json_values_too_deep_or_of_the_wrong_kind_get_a_400_with_a_reason(self):
        deep = "[" * 100000
        cases = [
            ("loadscore.php", form(("facebookids", deep)), "facebookids is not JSON"),
            ("loadscore.php", form(("facebookids", 5)), "facebookids is not a JSON list"),
            ("savescore.php", form(("facebookid", "f"), ("scores", deep), ("verify", "0" * 32)), "verify"),
            ("zombie/getdayrank.php", form(("userid", 1), ("types", deep)), "types is not JSON"),
            ("zombie/getlastrank.php", form(("userid", 1), ("types", '"power"')), "types is not a JSON list"),
            ("zombie/saveuserscore.php", form(("userid", 1), ("type2scores", deep), ("verify", "0" * 32)),
             "type2scores is not JSON"),
            ("zombie/saveuserscore.php", form(("userid", 1), ("type2scores", "[1]"), ("verify", "0" * 32)),
             "type2scores is not a JSON dict"),
        ]
        for endpoint, body, reason in cases:
            status, reply, _ = self.post("/commonserver/service/" + endpoint, body)
            self.assertEqual(status, 400, (endpoint, reply[:80]))
            self.assertIn(reason, json.loads(reply)["error"])
        status, reply, _ = self.post("/_qv/script", deep)
        self.assertEqual((status, json.loads(reply)["error"]), (400, "the script is not JSON"))

    def raw_exchange(self, request):
        connection = socket.create_connection(("127.0.0.1", int(self.origin.rsplit(":", 1)[1])), timeout=10)
        connection.sendall(request)
        answer = b""
        while chunk := connection.recv(4096):
            answer += chunk
        connection.close()
        return answer.decode()

    def test_a_body_past_the_cap_is_refused_unread(self):
        answer = self.raw_exchange(b"POST /commonserver/service/p.php HTTP/1.0\r\nContent-Length: %d\r\n\r\n"
                                   % (8 * 1024 * 1024 + 1))
        self.assertIn(" 413 ", answer.split("\r\n")[0])
        self.assertIn("longer than", answer)

    def test_a_client_that_never_reads_the_request_log_holds_no_one_up(self):
        big = "version=" + "9" * (3 * 1024 * 1024)
        for _ in range(2):
            self.post("/commonserver/service/p.php", "game=" + GAME + "&" + big + "&client=1")
        port = int(self.origin.rsplit(":", 1)[1])
        readers = []
        for _ in range(2):
            reader = socket.socket()
            reader.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
            reader.connect(("127.0.0.1", port))
            reader.sendall(b"GET /_qv/requests HTTP/1.0\r\n\r\n")
            readers.append(reader)
        try:
            time.sleep(0.5)
            started = time.monotonic()
            self.service("p.php", ("version", 2), ("client", 1))
            self.assertLess(time.monotonic() - started, 3)
        finally:
            for reader in readers:
                reader.close()

    def test_readers_of_the_request_log_that_do_not_read_share_one_copy_of_it(self):
        def rss():
            with open(f"/proc/{self.process.pid}/status") as f:
                return next(int(line.split()[1]) * 1024 for line in f if line.startswith("VmRSS:"))

        big = "version=" + "9" * (2 * 1024 * 1024)
        for _ in range(3):
            self.post("/commonserver/service/p.php", "game=" + GAME + "&" + big + "&client=1")
        with urllib.request.urlopen(self.origin + "/_qv/requests", timeout=10) as f:
            size = len(f.read())
        port = int(self.origin.rsplit(":", 1)[1])
        before = rss()
        readers = []
        try:
            for _ in range(24):
                reader = socket.socket()
                reader.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
                reader.connect(("127.0.0.1", port))
                reader.sendall(b"GET /_qv/requests HTTP/1.0\r\n\r\n")
                readers.append(reader)
            grown = 0
            for _ in range(15):
                time.sleep(0.1)
                grown = max(grown, rss() - before)
            # A copy per reader would be hundreds of MB; the shared one was made by the read above.
            self.assertLess(grown, 4 * size, (grown, size))
        finally:
            for reader in readers:
                reader.close()
        # The shared text follows the log: a later request, and an error found while answering, show.
        self.post("/commonserver/service/zombie/getdayrank.php", form(("userid", 1), ("types", '["nope"]')))
        with urllib.request.urlopen(self.origin + "/_qv/requests", timeout=10) as f:
            last = json.loads(f.read())[-1]
        self.assertEqual(last["path"], "/commonserver/service/zombie/getdayrank.php")
        self.assertIn("unknown rank type", last["error"])

    def test_posters_are_addressed_on_the_server_not_on_the_clients_host_header(self):
        image = b"\x89PNG poster"
        name = hashlib.md5(image).hexdigest() + ".png"
        path = os.path.join(self.dir.name, "files", "poster", name)
        with open(path, "wb") as f:
            f.write(image)
        try:
            status, reply, _ = self.post("/commonserver/service/loadposter.php", form(), {"Host": "evil.example:80"})
            self.assertEqual(status, 200)
            self.assertEqual(json.loads(reply)[0]["url"], self.origin + "/poster/" + name)
        finally:
            os.remove(path)

    def test_the_request_log_keeps_the_newest_within_its_cap(self):
        big = "version=" + "9" * (3 * 1024 * 1024)
        for _ in range(4):
            self.post("/commonserver/service/p.php", "game=" + GAME + "&" + big + "&client=1")
        self.post("/commonserver/service/p.php", form(("version", 2), ("client", 1)))
        with urllib.request.urlopen(self.origin + "/_qv/requests", timeout=10) as f:
            log = json.loads(f.read())
        self.assertLessEqual(sum(len(r.get("body", "")) for r in log), 8 * 1024 * 1024)
        self.assertEqual(log[-1]["body"], form(("version", 2), ("client", 1)))
        self.assertLess(len(log), 5)

    def test_many_clients_at_once_are_all_answered(self):
        port = int(self.origin.rsplit(":", 1)[1])
        sockets = [socket.create_connection(("127.0.0.1", port), timeout=10) for _ in range(120)]
        request = form(("version", 2), ("client", 1)).encode()
        for s in sockets:
            s.sendall(b"POST /commonserver/service/p.php HTTP/1.0\r\nContent-Length: %d\r\n\r\n" % len(request)
                      + request)
        answered = 0
        for s in sockets:
            reply = b""
            while len(reply) < 12 and (chunk := s.recv(64)):
                reply += chunk
            answered += reply.startswith(b"HTTP/1.0 200")
            s.close()
        self.assertEqual(answered, len(sockets))


class Lifetime(unittest.TestCase):
    def start(self, folder, *options):
        port_file = os.path.join(folder, "port")
        process = subprocess.Popen([sys.executable, SERVER, "--port-file", port_file, *options],
                                   stdout=subprocess.DEVNULL)
        for _ in range(200):
            if os.path.exists(port_file):
                break
            time.sleep(0.05)
        with open(port_file) as f:
            return process, int(f.read())

    def test_one_sigterm_ends_a_server_that_holds_a_half_sent_request(self):
        with tempfile.TemporaryDirectory() as folder:
            process, port = self.start(folder)
            client = socket.create_connection(("127.0.0.1", port), timeout=10)
            client.sendall(b"POST /commonserver/service/p.php HTTP/1.0\r\nContent-Length: 100\r\n\r\nga")
            time.sleep(0.2)
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(5)
            finally:
                process.kill()
                client.close()

    def test_a_client_that_drips_its_headers_is_dropped_at_the_request_deadline(self):
        with tempfile.TemporaryDirectory() as folder:
            process, port = self.start(folder, "--request-deadline", "1.5")
            client = socket.create_connection(("127.0.0.1", port), timeout=10)
            try:
                client.sendall(b"GET /zombie/cfg/x HTTP/1.0\r\n")
                started = time.monotonic()
                with self.assertRaises(OSError):
                    for _ in range(20):
                        time.sleep(0.3)
                        client.sendall(b"X-Drip: 1\r\n")
                        client.sendall(b"X-Drip: 2\r\n")
                self.assertLess(time.monotonic() - started, 4)
            finally:
                client.close()
                process.terminate()
                process.wait(10)

    def test_bad_options_fail_on_one_line_with_status_2(self):
        with tempfile.TemporaryDirectory() as folder:
            holder = socket.socket()
            holder.bind(("127.0.0.1", 0))
            holder.listen()
            a_file = os.path.join(folder, "file")
            open(a_file, "w").close()
            cases = [
                (["--port", "99999"], "not a port"),
                (["--port", "-1"], "not a port"),
                (["--port", str(holder.getsockname()[1])], "cannot listen"),
                (["--port-file", os.path.join(folder, "missing", "port")], "folder does not exist"),
                (["--port-file", os.path.join(a_file, "port")], "folder does not exist"),
                (["--port-file", folder], "is a folder"),
                (["--files", a_file], "not a folder"),
            ]
            try:
                for options, reason in cases:
                    run = subprocess.run([sys.executable, SERVER, *options], capture_output=True, text=True, timeout=30)
                    self.assertEqual(run.returncode, 2, options)
                    self.assertEqual(len(run.stderr.splitlines()), 1, run.stderr)
                    self.assertIn(reason, run.stderr)
                    self.assertEqual(run.stdout, "", options)
                    self.assertEqual(os.listdir(folder), ["file"], options)
            finally:
                holder.close()

    def test_help_lists_the_scripted_modes(self):
        text = subprocess.run([sys.executable, SERVER, "--help"], capture_output=True, text=True, check=True).stdout
        for mode in ("canned", "invalid", "404", "slow", "stall", "drop", "gzip", "redirect"):
            self.assertIn(mode, text)


if __name__ == "__main__":
    unittest.main()
