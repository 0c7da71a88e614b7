#!/bin/sh
# SPDX-License-Identifier: MIT
# Says in one line on standard output which Debian packages to install when something the build
# (or, with "test", the tests; with "lint", the lint gate) needs is missing, and exits 1. Silent
# and 0 when all is there.
need=""
want() { need="$need $1"; }
have() { command -v "$1" >/dev/null 2>&1; }
header() { printf '#include <%s>\n' "$1" | ${CXX:-c++} -x c++ -std=c++20 -fsyntax-only - >/dev/null 2>&1; }

have cmake || want cmake
have c++ || have g++ || want build-essential
have make || want build-essential
have pkg-config || want pkg-config
have dpkg-buildflags || want dpkg-dev
if have pkg-config; then pkg-config --exists ncursesw || want libncurses-dev; fi
if have c++ || have g++; then
    header CLI/CLI.hpp || want libcli11-dev
    header nlohmann/json.hpp || want nlohmann-json3-dev
fi
if have pkg-config; then pkg-config --exists libpng || want libpng-dev; fi
if [ "${1:-}" = test ]; then
    if have c++ || have g++; then header gtest/gtest.h || want libgtest-dev; fi
    have tmux || want tmux
    have ps || want procps
    have git || want git
    have rsvg-convert || want librsvg2-bin
    have python3 || want python3
    have groff || want groff
    have dpkg-shlibdeps || want dpkg-dev
    have file || want file
    have clang++ || want clang
    fuzzer=$(ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-*.a 2>/dev/null)
    [ -n "$fuzzer" ] || want libclang-rt-14-dev
fi
if [ "${1:-}" = lint ]; then
    # The compile database covers the tests and the fuzzers, configured with clang++.
    if have c++ || have g++; then header gtest/gtest.h || want libgtest-dev; fi
    have shellcheck || want shellcheck
    have mandoc || want mandoc
    have clang-tidy || want clang-tidy
    have clang++ || want clang
    have cppcheck || want cppcheck
    have lintian || want lintian
    have hardening-check || want devscripts
    have python3 || want python3
fi
[ -z "$need" ] && exit 0
# One line, each package once.
pkgs=""
for p in $need; do
    case " $pkgs " in *" $p "*) ;; *) pkgs="${pkgs:+$pkgs }$p" ;; esac
done
echo "Missing build dependencies: apt-get install $pkgs"
exit 1
