scenario smoke "the machine itself"
check "korvixd is installed" test -x /opt/korvix/bin/korvixd
end_scenario
