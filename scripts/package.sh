#!/usr/bin/env bash
# Builds the Debian package in build-deb (zvrkotin_VERSION_ARCH.deb) with Debian's hardening
# flags and checks it with lintian, which must find no error.
# Usage: scripts/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build build-deb -j"$(nproc)"
rm -f build-deb/zvrkotin_*.deb
(cd build-deb && cpack -G DEB >/dev/null)
package=$(ls build-deb/zvrkotin_*.deb)
echo "$package:"
dpkg-deb --field "$package"
dpkg-deb --contents "$package" | awk '{print "  " $6}'
lintian --fail-on error --display-info "$package"
echo "lintian found no error in $package"
