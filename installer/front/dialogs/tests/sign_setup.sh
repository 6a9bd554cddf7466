#!/bin/bash
# Signs the release package as a release does, with osslsigncode and a certificate made here,
# and checks that the signature verifies against that certificate (self-signed, so it stands as
# its own certificate authority).
# usage: sign_setup.sh FOLDER   (reads FOLDER/SETUP.EXE, writes FOLDER/SIGNED.EXE)
set -euo pipefail
dir=$1
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Velmora test" \
  -keyout "$dir/sign-key.pem" -out "$dir/sign-cert.pem" 2>/dev/null
rm -f "$dir/SIGNED.EXE"
osslsigncode sign -certs "$dir/sign-cert.pem" -key "$dir/sign-key.pem" -n Velmora \
  -in "$dir/SETUP.EXE" -out "$dir/SIGNED.EXE" >/dev/null
osslsigncode verify -CAfile "$dir/sign-cert.pem" "$dir/SIGNED.EXE" >/dev/null
