-- Invitation codes: server and player in one text, and back.
function CreateInvitationCode(server, player) return string.format("S%dP%d", server, player) end
function DecodeInvitationCode(code)
  local server, player = string.match(code, "^S(%d+)P(%d+)$")
  if not server then return 0, 0 end
  return tonumber(server), tonumber(player)
end
