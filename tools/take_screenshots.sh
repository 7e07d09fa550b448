#!/bin/sh
# take_screenshots.sh: the screens under docs/screens/, in English and in
# Portuguese, taken through the headless runner's screenshot command on a
# private Xvfb display: every ship view and panel, the settings and the save
# file card refusing a file that is no save, the travel and landing sequences,
# the colony-lost screen, a riot's banner, map and kill counter, and a surface
# of every star system; what a new player is told, on a phone; the voyage's cards and
# lines on a phone and a desktop window; and the ship's
# views and a surface in the 1280 x 720 and 1920 x 1080 desktop
# windows, as tools/take_web_screenshots.cjs takes them on phones and tablets.
#   tools/take_screenshots.sh [GAME_BINARY]     (default build/dev/generation-ship)
set -eu
cd "$(dirname "$0")/.."
game=${1:-build/dev/generation-ship}
out=docs/screens
mkdir -p "$out"

# The runner script for one language: $1 is the file suffix, $2 the language, $3 its localInt.
script() {
  s=$1
  cat <<EOF
set SpaceShipManager.language "$2"
set SpaceShipManager.localInt $3
scene GenerationShip
press FirstMinuteGuide.Skip
frames 5
screenshot $out/ship-exterior-$s.png
press VisaoInterior
frames 5
screenshot $out/ship-interior-$s.png
set SpaceShipManager.populationIsHealthy false
frames 5
screenshot $out/ship-interior-sick-$s.png
set SpaceShipManager.populationIsHealthy true
set SpaceShipManager.populationIsInConflict true
set NPC.inimigosMortos 7
frames 5
screenshot $out/ship-interior-conflict-$s.png
press VisaoExterior
frames 5
screenshot $out/ship-exterior-conflict-$s.png
press SystemMap
press SelecionarCorpoCeleste 2
frames 5
screenshot $out/ship-system-map-conflict-$s.png
press SystemMap
set SpaceShipManager.populationIsInConflict false
set NPC.inimigosMortos 0
set SpaceShipManager.pontosDeInsatifacao [0, 0, 0, 0, 0]
save
scene GenerationShip
frames 2
press Upgrades
frames 5
screenshot $out/ship-upgrades-$s.png
press Upgrades
press SystemMap
press SelecionarCorpoCeleste 2
frames 5
screenshot $out/ship-system-map-$s.png
press SystemMap
key H
frames 5
screenshot $out/ship-how-to-play-$s.png
key Escape
press PauseControl.Pause
press SettingsPanel.Open
frames 2
screenshot $out/ship-settings-$s.png
press SaveFilePanel.OpenSaveFile
import $data/screens.script
frames 2
screenshot $out/ship-save-file-refused-$s.png
press SaveFilePanel.CloseSaveFile
press SettingsPanel.Close
press PauseControl.Resume
press GalaxyMap
press SelecionarEstrela 3
frames 5
screenshot $out/ship-galaxy-map-$s.png
set SpaceShipManager.resourcesQuant [400, 400, 400, 400]
set SpaceShipManager.rawResources [100, 100, 100, 100, 100, 100, 0]
press GoToStarSystem
run 0.3
screenshot $out/ship-travel-$s.png
run 6.7
frames 5
set SpaceShipManager.maxResourcesQuant [200, 380, 290, 470]
set SpaceShipManager.increasedPerSecondEnergia 0.8
set SpaceShipManager.increasedPerSecondConsumivel 0.3
save
scene GenerationShip
frames 5
screenshot $out/ship-exterior-all-parts-$s.png
press SystemMap
press SelecionarCorpoCeleste 1
press GoToPlanet
run 0.3
screenshot $out/ship-landing-$s.png
EOF
  for shot in "Rigel 2" "Mintaka 3" "Mintaka 4" "Alnilam 1" "Alnitak 1"; do
    set -- $shot
    cat <<EOF
set SpaceShipManager.bodySelection $2
set SpaceShipManager.resourcesQuant [0, 70, 60, 75]
scene $1
frames 30
screenshot $out/surface-$1-$2-$s.png
EOF
  done
  cat <<EOF
set SpaceShipManager.populationIsInConflict true
set NPC.inimigosMortos 7
set SpaceShipManager.bodySelection 1
save
scene Mintaka
frames 10
press Player.DireitaTrue
press Player.CimaTrue
run 2.5
press Player.DireitaFalse
press Player.CimaFalse
press PlayerShooting.Shooting
frames 4
screenshot $out/surface-combat-$s.png
set SpaceShipManager.populationIsInConflict false
set NPC.inimigosMortos 0
save
scene GenerationShip
set SpaceShipManager.resourcesQuant [0, 70, 60, 0]
frames 2
screenshot $out/ship-colony-lost-$s.png
EOF
}

# Plays the runner script that the command "$@" prints, on a private display with a data directory of its own.
play() {
  data=$(mktemp -d)
  "$@" > "$data/screens.script"
  xvfb-run -a -s "-screen 0 1280x720x24" "$game" --headless --data-dir "$data" --script "$data/screens.script"
  rm -rf "$data"
}

# What a new player is told, on a 640 x 360 phone: the first-minute guide, an icon's name, the
# refusals (an upgrade, an action, a journey, a landing's costs, a deposit out of reach), the
# unrest and sickness banners, the low-health warning and the death and return cards.
# $1 is the file suffix, $2 the language, $3 its localInt; taps are in CSS pixels from the top left.
phone() {
  s=$1
  cat <<EOF
screen 640 360 2
set SpaceShipManager.language "$2"
set SpaceShipManager.localInt $3
scene GenerationShip
frames 5
screenshot $out/told-guide-$s.png
tap 174 22
frames 2
screenshot $out/told-icon-name-$s.png
run 3
press FirstMinuteGuide.Skip
press Upgrades
press AumentarCapacidadeCarga
frames 2
screenshot $out/told-upgrade-refused-$s.png
press Upgrades
press GalaxyMap
press SelecionarEstrela 2
press GoToStarSystem
frames 2
screenshot $out/told-journey-refused-$s.png
press GalaxyMap
set SpaceShipManager.resourcesQuant [0, 20, 20, 75]
frames 60
screenshot $out/told-unrest-$s.png
set SpaceShipManager.resourcesQuant [0, 3, 60, 75]
press VisaoInterior
press ObterCarbono
frames 2
screenshot $out/told-action-refused-$s.png
set SpaceShipManager.resourcesQuant [0, 70, 60, 75]
run 4
set SpaceShipManager.populationIsHealthy false
frames 5
screenshot $out/told-sick-$s.png
set SpaceShipManager.populationIsHealthy true
set SpaceShipManager.pontosDeInsatifacao [0, 0, 0, 0, 0]
set SpaceShipManager.counter 0
press VisaoExterior
set SpaceShipManager.resourcesQuant [0, 3, 60, 75]
press SystemMap
press SelecionarCorpoCeleste 1
press GoToPlanet
run 0.3
screenshot $out/told-landing-short-$s.png
run 3
press DepositSign.Tapped
frames 2
screenshot $out/told-deposit-far-$s.png
set Player.health 2.5
frames 30
screenshot $out/told-low-health-$s.png
set SpaceShipManager.rawResources [6, 3, 0, 2, 0, 1, 7]
set Player.health 0
frames 5
screenshot $out/told-death-$s.png
run 3
set SpaceShipManager.resourcesQuant [0, 70, 60, 75]
press SystemMap
press SelecionarCorpoCeleste 1
press GoToPlanet
run 3
set SpaceShipManager.rawResources [10, 4, 0, 3, 0, 1, 5]
press Player.ReturnToGenerationShip
frames 5
screenshot $out/told-return-$s.png
EOF
}

# The voyage, on a 640 x 360 phone and in a 1280 x 720 window: the exterior with the stars
# reached, the next goal, the unrest clock and the trends; the body cards; a landing with no
# body chosen; a rushed journey's forecast; the end card and its question; the logbook; a lost
# colony's record. $1 the file suffix, $2 the language, $3 its localInt, $4 the screen's name,
# $5 the screen command.
voyage() {
  s=$4-$1
  cat <<EOF
$5
set SpaceShipManager.language "$2"
set SpaceShipManager.localInt $3
scene GenerationShip
press FirstMinuteGuide.Skip
set SpaceShipManager.counter 9.5
set SpaceShipManager.pontosDeInsatifacao [1, 1, 0, 0, 1]
set SpaceShipManager.resourcesQuant [0, 20, 59, 74]
run 1
screenshot $out/voyage-exterior-$s.png
press SystemMap
press GoToPlanet
frames 3
screenshot $out/voyage-land-refused-$s.png
press SelecionarCorpoCeleste 2
run 4
screenshot $out/voyage-system-map-$s.png
press SystemMap
set SpaceShipManager.counter 0
set SpaceShipManager.pontosDeInsatifacao [0, 0, 0, 0, 0]
set SpaceShipManager.maxResourcesQuant [100, 400, 900, 900]
set SpaceShipManager.rawResources [250, 0, 0, 0, 0, 0, 0]
set SpaceShipManager.resourcesQuant [250, 400, 211, 201]
press GalaxyMap
press SelecionarEstrela 2
frames 3
screenshot $out/voyage-forecast-$s.png
EOF
  for star in 2 1 3; do
    cat <<EOF
set SpaceShipManager.maxResourcesQuant [1000, 1000, 1000, 1000]
set SpaceShipManager.resourcesQuant [500, 500, 500, 500]
press GalaxyMap
press SelecionarEstrela $star
press GoToStarSystem
run 6.5
EOF
  done
  cat <<EOF
frames 3
screenshot $out/voyage-end-$s.png
press VoyageCard.NewVoyage
frames 1
screenshot $out/voyage-new-voyage-$s.png
press VoyageCard.CancelNewVoyage
press VoyageCard.Continue
press PauseControl.Pause
press LogbookCard.Open
frames 1
screenshot $out/voyage-logbook-$s.png
press LogbookCard.Close
press PauseControl.Resume
set SpaceShipManager.resourcesQuant [0, 70, 60, 0.5]
run 3.5
frames 3
screenshot $out/voyage-colony-lost-$s.png
EOF
}

for lang in "en English 1" "pt Portuguese 0"; do
  set -- $lang
  play script "$1" "$2" "$3"
  play phone "$1" "$2" "$3"
  play voyage "$1" "$2" "$3" phone-640x360 "screen 640 360 2"
  play voyage "$1" "$2" "$3" desktop-1280x720 "screen 1280 720"
done

# The views of one desktop window: $1 its name, $2 and $3 its size.
desktop() {
  cat <<EOF
screen $2 $3
scene GenerationShip
press FirstMinuteGuide.Skip
set SpaceShipManager.rawResources [10, 15, 20, 12, 18, 15, 6]
frames 5
screenshot $out/$1-exterior.png
press VisaoInterior
frames 5
screenshot $out/$1-interior.png
press VisaoExterior
press Upgrades
frames 5
screenshot $out/$1-upgrades.png
press Upgrades
press SystemMap
press SelecionarCorpoCeleste 2
frames 5
screenshot $out/$1-system-map.png
press SystemMap
press GalaxyMap
press SelecionarEstrela 2
frames 5
screenshot $out/$1-galaxy-map.png
press GalaxyMap
press GoToPlanet
run 3
frames 5
screenshot $out/$1-surface.png
EOF
}

for window in "desktop-1280x720 1280 720" "desktop-1920x1080 1920 1080"; do
  set -- $window
  play desktop "$1" "$2" "$3"
done
echo "screens written to $out/"
