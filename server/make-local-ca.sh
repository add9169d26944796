#!/bin/sh
# Makes a throw-away certificate authority and a server certificate for localhost and 127.0.0.1 signed by it, in
# DIR (default build/serve/ca): ca.pem (what the game is told to trust), server.pem and server.key (what
# cryptaminer-server serves). Kept when already there; for local play, tests and benchmarks only.
set -eu
dir=${1:-build/serve/ca}
mkdir -p "$dir"
if [ -s "$dir/ca.pem" ] && [ -s "$dir/server.pem" ] && [ -s "$dir/server.key" ]; then
    exit 0
fi
umask 077
cat > "$dir/openssl.cnf" <<'CNF'
[req]
distinguished_name = dn
prompt = no
[dn]
CN = Crypta Miner Local Authority
[authority]
basicConstraints = critical,CA:TRUE
keyUsage = critical,keyCertSign,cRLSign
subjectKeyIdentifier = hash
[server]
basicConstraints = CA:FALSE
keyUsage = critical,digitalSignature
extendedKeyUsage = serverAuth
subjectAltName = DNS:localhost,IP:127.0.0.1
CNF
openssl req -x509 -config "$dir/openssl.cnf" -extensions authority -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 \
    -nodes -keyout "$dir/ca.key" -out "$dir/ca.pem" -days 30 2>/dev/null
openssl req -new -config "$dir/openssl.cnf" -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
    -keyout "$dir/server.key" -out "$dir/server.csr" -subj /CN=localhost 2>/dev/null
openssl x509 -req -in "$dir/server.csr" -CA "$dir/ca.pem" -CAkey "$dir/ca.key" -CAcreateserial \
    -out "$dir/server.pem" -days 30 -extfile "$dir/openssl.cnf" -extensions server 2>/dev/null
# Only the authority's certificate is for others to read.
chmod 644 "$dir/ca.pem"
echo "made a local certificate authority in $dir (trust $dir/ca.pem)"
