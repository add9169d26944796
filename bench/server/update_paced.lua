-- updateplayer as update.lua, each connection waiting DELAY_MS between its requests, so that the rate is set by
-- the script (about connections / (delay + latency)) instead of by the server: the p99 at a given load.
math.randomseed(os.time() + tonumber(tostring({}):sub(8), 16))
local pause = tonumber(os.getenv("DELAY_MS") or "0")
request = function()
    return wrk.format("GET", "/quarrix/toplist.php?op=updateplayer&android=d" .. math.random(1, 1000000) ..
        "&newmoney=" .. math.random(1, 1000000000) .. "&newcountry=de")
end
delay = function()
    return pause
end
