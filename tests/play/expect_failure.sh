#!/usr/bin/env bash
# expect_failure.sh CODE PATTERN COMMAND...: passes when COMMAND exits with CODE and prints PATTERN.
code=$1 pattern=$2
shift 2
output=$("$@" 2>&1)
got=$?
if [[ $got -ne $code ]]; then
  echo "expected exit code $code, got $got:"; echo "$output"; exit 1
fi
if ! grep -qF -- "$pattern" <<<"$output"; then
  echo "expected the output to say '$pattern':"; echo "$output"; exit 1
fi
echo "failed as it should: $(grep -F -- "$pattern" <<<"$output" | head -1)"
