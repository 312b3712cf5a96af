"""Asks a running blimks-services for its table of contents with curl, as a person would. The argument is the folder that
holds the programs."""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROGRAMS = Path(sys.argv.pop(1))


class ServicesWithCurlTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (folder / "content/files").mkdir(parents=True)
        (folder / "content/files/greeting.txt").write_text("hello")
        (folder / "settings.yaml").write_text("standIns: { latencySeconds: 0.04 }")
        server = self.enterContext(subprocess.Popen(
            [PROGRAMS / "blimks-services", "--port", "0", "--data", folder],
            stdout=subprocess.PIPE, text=True))
        self.addCleanup(server.terminate)
        self.url = server.stdout.readline().strip().removeprefix("Listening on ")

    def curl(self, path, *options):
        answer = subprocess.run(["curl", "--silent", "--max-time", "10", "--write-out", "\n%{http_code}", *options,
                                 self.url + path], capture_output=True, text=True, check=True).stdout
        body, _, status = answer.rpartition("\n")
        return int(status), body

    def test_the_table_of_contents_lists_files_that_download(self):
        self.assertTrue(self.url.startswith("http://127.0.0.1:"), self.url)
        status, body = self.curl("/prod/TOC.json")
        self.assertEqual(status, 200)
        entries = {entry["fileName"]: entry for entry in json.loads(body)["TOC"]}
        greeting = entries["greeting.txt"]
        self.assertIsInstance(greeting["lastModifiedOn"], int)
        self.assertEqual(self.curl(greeting["VersionedCDNURL"].removeprefix(self.url)), (200, "hello"))

    def test_a_host_header_does_not_move_the_links(self):
        _, body = self.curl("/prod/TOC.json", "--header", "Host: elsewhere.example")
        for entry in json.loads(body)["TOC"]:
            self.assertTrue(entry["VersionedCDNURL"].startswith(self.url + "/"), entry)

    def test_nothing_outside_the_folders_is_served(self):
        for path in ["/games/blimks/en-us/content/prod/../../../../../settings.yaml",
                     "/games/blimks/en-us/content/prod/..%2F..%2F..%2Fsettings.yaml",
                     "/storage/objects/Production/..%2F..%2F..%2Fsettings.yaml", "/pages/../../settings.yaml"]:
            with self.subTest(path):
                self.assertEqual(self.curl(path, "--path-as-is")[0], 404)


if __name__ == "__main__":
    unittest.main()
