-- Texts of server error ids the client holds none for.
local texts = {
  [1000] = "网络连接失败，请稍后再试",
  [9004] = "相同昵称已经有了",
  [9200] = "演示服务器没有这项功能",
}

function getErrorIDdescription(id) return texts[id] or "" end
