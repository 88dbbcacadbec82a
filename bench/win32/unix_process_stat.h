// What Linux says of a Wine process, read through Wine's Z: drive: the CPU
// time of a whole process (Wine's own threads included, which
// GetProcessTimes may not count) and its peak resident set. Under Wine only;
// elsewhere every figure is not measured (bench::kNotMeasured).
#pragma once

#include <string>

namespace bench {

// User and system time of /proc/<pid>/stat in ms; not measured when it
// cannot be read.
double UnixCpuMs(const std::string &pid);

// VmHWM of /proc/<pid>/status in MB; not measured when it cannot be read.
double UnixPeakResidentMb(const std::string &pid);

// The Unix pid of the Wine process of this prefix (the wineserver's
// WINEPREFIX) that runs the program `exeName` ("messenger-sim.exe"), with
// `argument` among its arguments if one is given (one of several of the
// same program); empty when there is none. Wine opens files in the
// wineserver, so /proc/self would be the wineserver's: this process finds
// its own pid this way too.
std::string UnixPidOf(const std::string &exeName, const std::string &argument = {});

// The wineserver's pid from BENCH_WINESERVER_PID (the bench script sets
// it); empty when not set.
std::string WineserverPid();

}  // namespace bench
