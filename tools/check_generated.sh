#!/usr/bin/env bash
# Runs every content generator in place and fails when content/ then differs from git, listing the files.
# A generated file edited by hand, or a generator changed without its output, shows up here.
# Needs python3 and opencc (./dev setup). SPRITE_JOBS sets the sprite painters' processes (default 8).
#   tools/check_generated.sh
set -euo pipefail
cd "$(dirname "$0")/.."

export PYTHONDONTWRITEBYTECODE=1
export SPRITE_JOBS="${SPRITE_JOBS:-8}"

# In run order: the tables read the event graphs' GUIDs, so the graphs come first.
GENERATORS=(
  make_sprites.py
  make_audio.py
  gen_event_graphs.py
  gen_achieve_tables.py
  gen_growth_tables.py
  gen_mission_tables.py
  gen_offering_tables.py
  gen_pet_tables.py
  gen_roam_tables.py
  gen_samsara_tables.py
  gen_sect_tables.py
  gen_shop_tables.py
  gen_skill_tables.py
  gen_talent_tables.py
  gen_xinfa_tables.py
  gen_achieve_templates.py
  gen_ads_templates.py
  gen_archery_templates.py
  gen_bag_templates.py
  gen_battle_end_templates.py
  gen_battle_templates.py
  gen_breakthrough_templates.py
  gen_card_battle_templates.py
  gen_card_templates.py
  gen_character_templates.py
  gen_cloudgame_templates.py
  gen_debug_templates.py
  gen_duel_templates.py
  gen_fairyland_templates.py
  gen_fight_templates.py
  gen_fishing_templates.py
  gen_gongfa_templates.py
  gen_guide_templates.py
  gen_home_templates.py
  gen_idle_templates.py
  gen_mission_templates.py
  gen_offering_templates.py
  gen_platform_templates.py
  gen_practice_templates.py
  gen_roam_templates.py
  gen_sect_panel_templates.py
  gen_sect_templates.py
  gen_shop_templates.py
  gen_skill_templates.py
  gen_social_templates.py
  gen_story_templates.py
  gen_survive_templates.py
  gen_xinfa_templates.py
  gen_item_icons.py
)
# These take the content folder as their argument.
TAKES_CONTENT_DIR=(
  gen_achieve_tables.py gen_mission_tables.py gen_offering_tables.py gen_pet_tables.py gen_roam_tables.py
  gen_samsara_tables.py gen_sect_tables.py gen_shop_tables.py gen_skill_tables.py gen_talent_tables.py
)
HINT="regenerate: tools/check_generated.sh leaves the generators' output in the tree; review 'git diff -- content/' and commit it"

fail() {
  echo "check_generated: $1" >&2
  exit 1
}

for tool in python3 opencc; do
  command -v "$tool" > /dev/null || fail "$tool is not installed (./dev setup installs it)"
done

# A generator missing from the list would go unchecked.
for path in tools/gen_*.py tools/make_*.py; do
  name="${path#tools/}"
  [[ " ${GENERATORS[*]} " == *" $name "* ]] || fail "$path is not in the list of tools/check_generated.sh"
done

# Files under content/ that differ from the index: changed, deleted or new.
changed_content() {
  { git diff --name-only -- content/; git ls-files --others --exclude-standard -- content/; } | sort -u
}

# The generators overwrite their files, so unstaged edits there would be lost; staged ones are what is compared.
dirty="$(changed_content)"
if [ -n "$dirty" ]; then
  echo "check_generated: content/ has changes that are neither committed nor staged:" >&2
  echo "$dirty" | sed 's/^/  /' >&2
  fail "stage (git add) or stash them first, so the generators do not overwrite them"
fi

log="$(mktemp)"
trap 'rm -f "$log"' EXIT
start=$SECONDS
for name in "${GENERATORS[@]}"; do
  args=()
  [[ " ${TAKES_CONTENT_DIR[*]} " == *" $name "* ]] && args=(content)
  if ! python3 "tools/$name" "${args[@]}" > "$log" 2>&1; then
    cat "$log" >&2
    fail "tools/$name failed"
  fi
done

dirty="$(changed_content)"
if [ -n "$dirty" ]; then
  echo "check_generated: the generators do not reproduce these files:" >&2
  echo "$dirty" | sed 's/^/  /' >&2
  echo "check_generated: $HINT" >&2
  exit 1
fi
echo "check_generated: ${#GENERATORS[@]} generators reproduce content/ ($((SECONDS - start)) s)"
