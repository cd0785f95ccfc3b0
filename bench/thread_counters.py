"""A process's CPU time and context switches (wake-ups) over a stretch of time, from
/proc: summed over every thread seen while it is read in the background, each thread
keeping the figures it had when last read after it ends. So the totals never go down:
a count cannot be negative (threads that start and end between two reads are missed,
so the figures are lower bounds)."""
import glob
import threading


class ThreadCounters:
    def __init__(self, pid, every=0.05):
        self.pid, self.every = pid, every
        self.seen = {}  # thread id -> (CPU ns, context switches), the last read
        self.stopping = threading.Event()
        self.cpu_ms = self.switches = 0

    def _read_threads(self):
        for path in glob.glob("/proc/%d/task/*" % self.pid):
            tid = int(path.rsplit("/", 1)[1])
            try:
                with open(path + "/schedstat") as f:
                    ns = int(f.read().split()[0])
                count = 0
                with open(path + "/status") as f:
                    for line in f:
                        if line.startswith(("voluntary_ctxt_switches",
                                            "nonvoluntary_ctxt_switches")):
                            count += int(line.split()[1])
            except (OSError, ValueError, IndexError):
                continue  # ended while it was read: its last figures stand
            old_ns, old_count = self.seen.get(tid, (0, 0))
            self.seen[tid] = (max(ns, old_ns), max(count, old_count))

    def totals(self):
        self._read_threads()
        return (sum(ns for ns, _ in self.seen.values()) / 1e6,
                sum(count for _, count in self.seen.values()))

    def _watch(self):
        while not self.stopping.wait(self.every):
            self._read_threads()

    def __enter__(self):
        self.start_cpu, self.start_switches = self.totals()
        self.thread = threading.Thread(target=self._watch, daemon=True)
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.stopping.set()
        self.thread.join()
        cpu, switches = self.totals()
        self.cpu_ms = cpu - self.start_cpu
        self.switches = switches - self.start_switches
