#ifndef VELKOR_TCPENGINE_PACKETCIPHER_H
#define VELKOR_TCPENGINE_PACKETCIPHER_H

// Frame modes and the packet cipher of the game protocol.
//
// Every frame starts with a u16 big-endian total length (these two bytes
// included). After the handshake, byte 2 is the frame mode:
//   'T' (0x54)  mode-T payload: pad-count byte, then 8·k cipher bytes;
//   'C' (0x43)  a zlib stream with header and checksum (server to client);
//   'X' (0x58)  mode-X cipher text (never accepted by the client).
// A request as built carries the marker 0x5D at byte 2, which never reaches
// the wire: encryptPacket replaces it by the mode byte.
//
// A deciphered or inflated reply is rebuilt as: u16 total length (plain
// body + 3), one byte that carries no meaning (left unwritten), then the
// plain body from offset 3.
//
// Blocks are 8 bytes read as two 32-bit words, least significant byte first;
// the key is the first 16 bytes of the session key as four such words. Mode
// T uses a 16-round TEA-family block function whose three round terms are
// added (not the XOR of standard XTEA), each block on its own, zero padded.

#include <cstdint>

constexpr char kFrameModeT = 'T';
constexpr char kFrameModeC = 'C';
constexpr char kFrameModeX = 'X';
constexpr uint8_t kRequestMarker = 0x5D;
constexpr int kCipherModeT = 1;

using CipherKey = uint32_t[4];

// The four key words of a session key of 16 bytes or more (shorter keys are
// zero-filled by the caller: the session keeps them in a zeroed field).
void cipherKeyFromText(const char* key16, CipherKey words);

// Positive `rounds` enciphers, negative deciphers with that many rounds.
void xteaBlock(const uint8_t* in, uint8_t* out, const CipherKey key, int rounds);
// Standard XTEA, 32 rounds; the same sign convention.
void teaBlockX(const uint8_t* in, uint8_t* out, const CipherKey key, int rounds);

// Mode functions: the output length, or 0 on failure.
uint32_t encryptModeT(const uint8_t* plain, uint32_t len, uint8_t* out, uint32_t capacity, const CipherKey key);
uint32_t decryptModeT(const uint8_t* payload, uint32_t len, uint8_t* out, uint32_t capacity, const CipherKey key);
uint32_t encryptModeX(const uint8_t* plain, uint32_t len, uint8_t* out, uint32_t capacity, const CipherKey key);
uint32_t decryptModeX(const uint8_t* cipher, uint32_t len, uint8_t* out, uint32_t capacity, const CipherKey key);

// Frame operations. `capacity` is the output's size on entry and the output
// frame's total length on success; it is left alone on failure (the output
// may then hold partial bytes). Mode kCipherModeT selects T, any other X.
bool encryptPacket(const char* frame, uint32_t len, char* out, uint32_t& capacity, const CipherKey key, int mode);
bool decryptPacket(const char* frame, uint32_t len, char* out, uint32_t& capacity, const CipherKey key, int mode);
bool uncompressPacket(const char* frame, uint32_t len, char* out, uint32_t& capacity);

#endif
