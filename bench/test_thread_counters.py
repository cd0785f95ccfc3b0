"""The benchmark's counting on a process of known behaviour: one that starts threads
which wake 40 times each and end, one after another, while its main thread sleeps."""
import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from thread_counters import ThreadCounters  # noqa: E402

WORKER = """
import threading, time
def wake():
    for _ in range(40):
        time.sleep(0.01)
print("ready", flush=True)
for _ in range(6):
    t = threading.Thread(target=wake)
    t.start()
    t.join()
time.sleep(30)
"""


class Counting(unittest.TestCase):
    def test_threads_that_end_keep_their_counts(self):
        worker = subprocess.Popen([sys.executable, "-c", WORKER], stdout=subprocess.PIPE,
                                  text=True)
        try:
            self.assertEqual(worker.stdout.readline().strip(), "ready")
            with ThreadCounters(worker.pid) as counters:
                time.sleep(3.5)  # the six threads have come and gone
            self.assertGreaterEqual(counters.switches, 6 * 20)
            self.assertGreater(counters.cpu_ms, 0)
            # Nothing happens now: the figures are zero, never below.
            with ThreadCounters(worker.pid) as idle:
                time.sleep(0.5)
            self.assertGreaterEqual(idle.switches, 0)
            self.assertLess(idle.switches, 10)
            self.assertGreaterEqual(idle.cpu_ms, 0)
        finally:
            worker.kill()
            worker.wait()


if __name__ == "__main__":
    unittest.main()
