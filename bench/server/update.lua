-- updateplayer with a random device and money per request (devices repeat, as real players do).
math.randomseed(os.time() + tonumber(tostring({}):sub(8), 16))
request = function()
    return wrk.format("GET", "/quarrix/toplist.php?op=updateplayer&android=d" .. math.random(1, 1000000) ..
        "&newmoney=" .. math.random(1, 1000000000) .. "&newcountry=de")
end
