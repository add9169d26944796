-- Prints one machine-readable line at the end of a wrk run: requests/s, p50, p99 (microseconds), non-2xx, errors.
done = function(summary, latency, requests)
    local errors = summary.errors.connect + summary.errors.read + summary.errors.write + summary.errors.timeout
    io.write(string.format("RESULT rps=%.0f p50us=%d p99us=%d non2xx=%d errors=%d\n",
        summary.requests / (summary.duration / 1e6), latency:percentile(50), latency:percentile(99),
        summary.errors.status, errors))
end
