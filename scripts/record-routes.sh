#!/usr/bin/env bash
# Records every route in tests/routes again, the levels side by side and then the campaign. Recordings that still work stay as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target duzizoza-pilot resources

for plan in tests/routes/w*.plan; do
    echo "$(sed -E 's/.*w([0-9]+)-l([0-9]+).*/\1-\2/' <<<"$plan") --plan $plan"
done | xargs -P "$(nproc)" -L 1 build/duzizoza-pilot --level
build/duzizoza-pilot --plan tests/routes/campaign.plan
